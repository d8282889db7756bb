// The application object's window creation and the clean-up of controls whose
// construction fails.
#include "Application.h"
#include "BitBtn.h"
#include "Edit.h"
#include "Form.h"
#include "Image.h"
#include "KelZoomBitBtn.h"
#include "Label.h"
#include "Memo.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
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

TEST(CreateForm, TheReferenceHoldsTheWindowWhileItIsBuilt) {
    ASSERT_EQ(Application->MainForm(), nullptr) << "run first";
    const int before = Application->ComponentCount();
    Probe_Form::fail = false;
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
    Probe_Form::fail = false;
}

// A window created after the main window first shows is built inside the
// message loop; an error in building it is reported at once in the error box.
TEST(CreateForm, AFailureAfterTheFirstShowingIsReportedAndTheLoopGoesOn) {
    if (Application->MainForm() == nullptr) {
        TForm *main_window = nullptr;
        Application->CreateForm(main_window);
    }
    Application->MainForm()->SetClientSize(200, 100);
    Probe_Form::Reference = nullptr;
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

// A screen reader meets a main window as a frame and a dialog as a dialog,
// the latter modal exactly while it is shown modally.
TEST(Forms, RolesAndTheModalStateForScreenReaders) {
    TForm main_window(nullptr);
    TForm dialog(nullptr);
    dialog.SetBorderStyle(TBorderStyle::bsDialog);
    QAccessibleInterface *main_view = QAccessible::queryAccessibleInterface(main_window.Widget());
    QAccessibleInterface *dialog_view = QAccessible::queryAccessibleInterface(dialog.Widget());
    ASSERT_NE(main_view, nullptr);
    ASSERT_NE(dialog_view, nullptr);
    EXPECT_EQ(main_view->role(), QAccessible::Window); // "frame" over AT-SPI
    EXPECT_EQ(dialog_view->role(), QAccessible::Dialog);

    main_window.Show();
    EXPECT_FALSE(main_view->state().modal);
    bool modal_while_shown = false;
    QTimer::singleShot(0, [&] {
        modal_while_shown = dialog_view->state().modal;
        dialog.Close();
    });
    dialog.ShowModal();
    EXPECT_TRUE(modal_while_shown);
    EXPECT_FALSE(dialog_view->state().modal);
    EXPECT_FALSE(main_view->state().modal);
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

TEST(Controls, AControlThatFailsToConstructTakesItsWidgetWithIt) {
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

} // namespace
