// The application object's window creation and the clean-up of controls whose
// construction fails. Every test makes an application object of its own, as
// the program does at start, so none sees the windows of another. A form's
// role for screen readers is tested in Form_test.cpp instead, under the one
// application of a whole run: Qt forgets the accessibility factories that
// were installed once its application object goes.
#include "glyphs/KelZoomBitBtn.h"
#include "vcl/Application.h"
#include "vcl/BitBtn.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Memo.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// A window whose handler, run while the window is built, looks for the window
// through the reference that it is being created into.
class Probe_Form : public TForm {
public:
    explicit Probe_Form(TComponent *AOwner) : TForm(AOwner) {
        OnCreate = [this](TObject *) { found_itself = (Reference == this); };
        if (fail) {
            throw Exception("the window could not be built");
        }
        DoCreate();
    }

    static inline Probe_Form *Reference = nullptr;
    static inline bool fail = false;
    bool found_itself = false;
};

// A fresh application object, with no window yet, for each test; it goes,
// with every window it owns, when the test ends.
class ApplicationTest : public testing::Test {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        application = std::make_unique<TApplication>(argc, argv);
        application->SetTitle("Corvane's RSA Encrypter/Decrypter Program");
        Probe_Form::Reference = nullptr;
        Probe_Form::fail = false;
    }
    void TearDown() override {
        application.reset();
        Probe_Form::Reference = nullptr;
        Probe_Form::fail = false;
    }

    static inline char name[] = "application_test";
    static inline char *argv[] = {name, nullptr};
    static inline int argc = 1;
    std::unique_ptr<TApplication> application;
};

using CreateForm = ApplicationTest;
using Controls = ApplicationTest;

TEST_F(CreateForm, TheReferenceHoldsTheWindowWhileItIsBuilt) {
    ASSERT_EQ(Application->MainForm(), nullptr);
    const int before = Application->ComponentCount();
    Application->CreateForm(Probe_Form::Reference);
    ASSERT_NE(Probe_Form::Reference, nullptr);
    EXPECT_TRUE(Probe_Form::Reference->found_itself);
    EXPECT_EQ(Probe_Form::Reference->Owner(), Application);
    EXPECT_EQ(Application->MainForm(), Probe_Form::Reference) << "the first window created";
    EXPECT_EQ(Application->ComponentCount(), before + 1);

    // A failing construction clears the reference and keeps nothing.
    Probe_Form *const first = Probe_Form::Reference;
    Probe_Form::fail = true;
    EXPECT_THROW(Application->CreateForm(Probe_Form::Reference), Exception);
    EXPECT_EQ(Probe_Form::Reference, nullptr);
    EXPECT_EQ(Application->ComponentCount(), before + 1);
    EXPECT_EQ(Application->MainForm(), first);
}

// A window created after the main window first shows is built inside the
// message loop; an error in building it is reported at once in the error box.
TEST_F(CreateForm, AFailureAfterTheFirstShowingIsReportedAndTheLoopGoesOn) {
    TForm *main_window = nullptr;
    Application->CreateForm(main_window);
    ASSERT_EQ(Application->MainForm(), main_window);
    main_window->SetClientSize(200, 100);
    Probe_Form::fail = true;
    Application->CreateFormAfterShow(Probe_Form::Reference);
    std::string reported;
    QTimer watch;
    watch.callOnTimeout([&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            reported = box->text().toStdString();
            box->accept();
            Application->MainForm()->Close();
        }
    });
    watch.start(5);
    QTimer::singleShot(10000, [] { Application->MainForm()->Close(); });
    Application->Run();
    EXPECT_EQ(reported, "the window could not be built");
    EXPECT_EQ(Probe_Form::Reference, nullptr);

    // A window already there when the loop starts is not built again, while
    // one whose reference is empty is.
    Probe_Form::fail = false;
    Application->CreateForm(Probe_Form::Reference);
    Probe_Form *const existing = Probe_Form::Reference;
    Probe_Form *second = nullptr;
    const int before = Application->ComponentCount();
    Application->CreateFormAfterShow(Probe_Form::Reference);
    Application->CreateFormAfterShow(second);
    QTimer wait;
    wait.callOnTimeout([&] {
        if (second != nullptr) {
            Application->MainForm()->Close();
        }
    });
    wait.start(5);
    QTimer::singleShot(10000, [] { Application->MainForm()->Close(); });
    Application->Run();
    EXPECT_EQ(Probe_Form::Reference, existing);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Application->ComponentCount(), before + 1);
}

// Each kind of control, failing in its constructor after its widget exists.
template <class Control> class Failing : public Control {
public:
    explicit Failing(TComponent *AOwner) : Control(AOwner) {
        throw Exception("Resource EDITPAST not found");
    }
};

template <class Control> void Create_Failing(TForm *Owner) {
    TComponent::Create<Failing<Control>>(Owner);
}

TEST_F(Controls, AControlThatFailsToConstructTakesItsWidgetWithIt) {
    const std::pair<const char *, std::function<void(TForm *)>> kinds[] = {
        {"edit", Create_Failing<TEdit>},     {"label", Create_Failing<TLabel>},
        {"memo", Create_Failing<TMemo>},     {"image", Create_Failing<TImage>},
        {"button", Create_Failing<TBitBtn>}, {"glyph button", Create_Failing<TKelZoomBitBtn>},
    };
    TForm form(nullptr);
    TComponent::Create<TEdit>(&form);
    form.Show();
    QWidget *client = form.ClientWidget();
    const auto children = [client] {
        return client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size();
    };
    ASSERT_EQ(children(), 1);
    for (const auto &[what, create] : kinds) {
        EXPECT_THROW(create(&form), Exception) << what;
        EXPECT_EQ(children(), 1) << "a failed " << what << " left its widget on the form";
        EXPECT_EQ(form.ComponentCount(), 1) << what;
    }
}

using Roles = ApplicationTest;

// Every application object made in a process gives its forms their roles:
// this test's is at least the second when the tests run together.
TEST_F(Roles, FormsOfEveryApplicationObjectTellTheirRoles) {
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            application.reset();
            application = std::make_unique<TApplication>(argc, argv);
        }
        TForm main_window(nullptr);
        TForm dialog(nullptr);
        dialog.SetBorderStyle(TBorderStyle::bsDialog);
        QAccessibleInterface *main_view =
            QAccessible::queryAccessibleInterface(main_window.Widget());
        QAccessibleInterface *dialog_view = QAccessible::queryAccessibleInterface(dialog.Widget());
        ASSERT_NE(main_view, nullptr);
        ASSERT_NE(dialog_view, nullptr);
        EXPECT_EQ(main_view->role(), QAccessible::Window) << "round " << round;
        EXPECT_EQ(dialog_view->role(), QAccessible::Dialog) << "round " << round;
    }
}

} // namespace
