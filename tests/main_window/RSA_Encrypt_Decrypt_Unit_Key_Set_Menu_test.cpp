// Options > Make Key Set... from the main window: the menu item and its
// shortcut, the key-set window shown modally over the main window, and its
// pairs taken into the key-pair fields, where a message then comes back
// through both "Encode / Decode" buttons.
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"

#include "key_set/Key_Set_Unit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

class MakeKeySetMenuTest : public testing::Test {
public:
    void SetUp() override {
        window = std::make_unique<TForm_Main_Encrypt_Decrypt>(nullptr);
        key_set = std::make_unique<TForm_Key_Set>(nullptr);
        Form_Key_Set = key_set.get();
        window->Show();
        QApplication::setActiveWindow(window->Widget());
    }
    void TearDown() override { Form_Key_Set = nullptr; }

    // Opens the key-set window by Route and runs While inside its modal loop;
    // a window still open afterwards is closed by its close box.
    void Open(const std::function<void()> &Route, const std::function<void()> &While) {
        QTimer::singleShot(0, key_set->Widget(), [this, While] {
            opened_modal = QApplication::activeModalWidget() == key_set->Widget() &&
                           key_set->Widget()->isVisible();
            While();
            if (key_set->Widget()->isVisible()) {
                key_set->Close();
            }
        });
        opened_modal = false;
        Route();
    }
    void Type(TEdit *edit, const char *keys) {
        QTest::mouseClick(edit->Widget(), Qt::LeftButton);
        QTest::keyClick(edit->Widget(), Qt::Key_End);
        QTest::keyClicks(edit->Widget(), keys);
    }
    void Click(TControl *button) {
        ASSERT_TRUE(button->Visible()) << button->Name() << " is hidden";
        QTest::mouseClick(button->Widget(), Qt::LeftButton);
    }

    std::unique_ptr<TForm_Main_Encrypt_Decrypt> window;
    std::unique_ptr<TForm_Key_Set> key_set;
    bool opened_modal = false;
};

TEST_F(MakeKeySetMenuTest, TheItemFollowsClearAllWithItsAccessLetterAndCtrlK) {
    EXPECT_EQ(window->MakeKeySet1->Name(), "MakeKeySet1");
    EXPECT_EQ(window->MakeKeySet1->Caption(), "&Make Key Set...");
    EXPECT_EQ(window->MakeKeySet1->ShortCut(), scCtrl | 'K');
    EXPECT_EQ(window->MakeKeySet1->Action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    const QList<QAction *> options = window->Options1->Action()->menu()->actions();
    ASSERT_GE(options.size(), 2);
    EXPECT_EQ(options[0], window->ClearAll1->Action());
    EXPECT_EQ(options[1], window->MakeKeySet1->Action());
}

TEST_F(MakeKeySetMenuTest, CtrlKAndTheMenuOpenItModallyCentredOverTheMainWindow) {
    // Placed so that the key-set window fits on the offscreen screen.
    window->Widget()->move(60, 90);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char *how;
        std::function<void()> route;
    } routes[] = {
        {"Ctrl+K", [this] { QTest::keyClick(window->Widget(), Qt::Key_K, Qt::ControlModifier); }},
        {"Alt+O, M",
         [this] {
             QTest::keyClick(window->Widget(), Qt::Key_O, Qt::AltModifier);
             QWidget *menu = QApplication::activePopupWidget();
             ASSERT_NE(menu, nullptr) << "Alt+O opened no menu";
             QTest::keyClick(menu, Qt::Key_M);
         }},
        {"the menu item", [this] { window->MakeKeySet1->Action()->trigger(); }},
    };
    for (const auto &r : routes) {
        QPoint centre, main_centre;
        QRect frame;
        Open(r.route, [&] {
            frame = key_set->Widget()->frameGeometry();
            centre = key_set->Widget()->frameGeometry().center();
            main_centre = window->Widget()->frameGeometry().center();
            QTest::keyClick(key_set->Widget()->focusWidget(), Qt::Key_Escape);
        });
        EXPECT_TRUE(opened_modal) << r.how;
        EXPECT_LE((centre - main_centre).manhattanLength(), 2) << r.how;
        EXPECT_FALSE(key_set->Widget()->isVisible()) << r.how;
        EXPECT_TRUE(screen.contains(frame)) << r.how;
        EXPECT_EQ(QApplication::activeWindow(), window->Widget())
            << r.how << ": the main window did not get the keyboard back";
        window->Widget()->move(100, 110); // the next showing follows the main window
    }
    // Where centring would put part of it off the screen, it stays on it.
    window->Widget()->move(0, 0);
    QRect frame;
    Open([this] { window->MakeKeySet1->Action()->trigger(); },
         [&] { frame = key_set->Widget()->frameGeometry(); });
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << ", " << frame.y();
}

TEST_F(MakeKeySetMenuTest, UseKeySetFillsTheKeyPairsAndAMessageComesBack) {
    Type(window->Edit_Message, "65");
    Type(window->Edit_Key_Pair_1, "17, 3233");
    Click(window->KelZoomBitBtn_Encode_1);
    ASSERT_EQ(window->Edit_Message_1->Text(), "2790");
    QGuiApplication::clipboard()->setText("kept");

    std::string public_pair, private_pair;
    Open([this] { QTest::keyClick(window->Widget(), Qt::Key_K, Qt::ControlModifier); },
         [&] {
             QTest::mouseClick(key_set->BitBtn_Random_Primes->Widget(), Qt::LeftButton);
             public_pair = key_set->Public_Pair();
             private_pair = key_set->Private_Pair();
             QTest::mouseClick(key_set->BitBtn_Use_Key_Set->Widget(), Qt::LeftButton);
         });
    ASSERT_TRUE(opened_modal);
    ASSERT_FALSE(public_pair.empty());
    EXPECT_EQ(window->Edit_Key_Pair_1->Text(), public_pair);
    EXPECT_EQ(window->Edit_Key_Pair_2->Text(), private_pair);
    EXPECT_EQ(window->Edit_Message_1->Text(), "") << "the old coded message stayed";
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "kept");

    // A message below n, encoded with the public pair, comes back with the
    // private one, as a new user would do it.
    for (const char *message : {"123456", "2"}) {
        QTest::mouseClick(window->Edit_Message->Widget(), Qt::LeftButton);
        QTest::keyClick(window->Edit_Message->Widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(window->Edit_Message->Widget(), message);
        Click(window->KelZoomBitBtn_Encode_1);
        EXPECT_NE(window->Edit_Message_1->Text(), message);
        Click(window->KelZoomBitBtn_Encode_2);
        EXPECT_EQ(window->Edit_Message_2->Text(), message)
            << public_pair << " then " << private_pair;
    }

    // Closed without using it, the window leaves the key pairs alone.
    Open([this] { window->MakeKeySet1->Action()->trigger(); },
         [&] {
             QTest::mouseClick(key_set->BitBtn_Random_Primes->Widget(), Qt::LeftButton);
             QTest::mouseClick(key_set->BitBtn_Close->Widget(), Qt::LeftButton);
         });
    EXPECT_EQ(window->Edit_Key_Pair_1->Text(), public_pair);
    EXPECT_EQ(window->Edit_Key_Pair_2->Text(), private_pair);
}

} // namespace
