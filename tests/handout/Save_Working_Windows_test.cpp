// "Save..." in each window that shows a working, through real clicks, keys
// and Qt's own file dialog: disabled until there is a working, the dialog's
// title, file types, start folder and proposed name, the text file's lines
// after a known input, a PDF whose text holds the same working, and a save
// under /proc that fails with the system's reason while the window keeps its
// inputs. The user's home and settings are temporary folders.
#include "app/Program.h"
#include "break_key/Break_Key_Unit.h"
#include "handout/Save_Working.h"
#include "key_set/Key_Set_Unit.h"
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"
#include "sign_verify/Sign_Verify_Unit.h"
#include "text_messages/Text_Messages_Unit.h"
#include "working/Working_Unit.h"

#include "Pdf_Text.h"
#include "When_Shown.h"
#include "vcl/Application.h"

#include <QAbstractFileIconProvider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

// A disk that fills up: while this lives, no file of the process grows past
// a few bytes, and a write past that fails as on a full disk.
class File_Size_Limit {
public:
    // The signal is ignored before the limit drops, because by default SIGXFSZ ends the process at
    // the first write past the limit. Ignored, it lets the write return the error "File too large"
    // instead.
    File_Size_Limit() {
        previous_signal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit small = previous_;
        // Lowers the soft limit alone. The hard limit stays, so the destructor can raise the soft
        // one again without special rights.
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // A copy would put the old limit back when it is destroyed, while the original still counts on
    // the small one.
    File_Size_Limit(const File_Size_Limit &) = delete;
    File_Size_Limit &operator=(const File_Size_Limit &) = delete;
    // Undone in reverse order: the limit is lifted while the signal is still ignored, so no write
    // in between can end the process.
    ~File_Size_Limit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previous_signal_);
    }

private:
    rlimit previous_{};
    void (*previous_signal_)(int) = nullptr;
};

using Lines = std::vector<std::string>;

// What the file dialog showed when it opened.
struct Dialog_Seen {
    // Stays false when no dialog opened or when its parts were not found, so tests check it before
    // relying on the other fields.
    bool Shown = false;
    QString Title;
    QStringList Filters;
    QString Folder;
    QString Proposed;
};

// What the message box showed; Answer is the button it is closed with.
struct Box_Seen {
    bool Shown = false;
    QString Title;
    QString Text;
};

// Call this before the action that opens the box, since a modal box holds up the code that opened
// it. The lambda shares ownership of the record, which therefore outlives a test that returns
// early.
void Answer_Box(const std::shared_ptr<Box_Seen> &Seen, QMessageBox::StandardButton Answer) {
    When_Shown<QMessageBox>([Seen, Answer](QMessageBox *box) {
        Seen->Shown = true;
        Seen->Title = box->windowTitle();
        Seen->Text = box->text();
        QTest::mouseClick(box->button(Answer), Qt::LeftButton);
    });
}

// How the name goes into the dialog: written into the field and Save
// clicked, or typed key by key (so that the dialog lists the folders on the
// way) and Return pressed.
enum class Entry { Written, Typed };

// Answers the next file dialog: chooses the file type Filter by the
// keyboard (unless empty), enters Name as the file's name and saves, or
// clicks Cancel where Name is empty.
void Answer_Dialog(const std::shared_ptr<Dialog_Seen> &Seen, const QString &Name,
                   const QString &Filter = {}, Entry How = Entry::Written) {
    When_Shown<QFileDialog>([Seen, Name, Filter, How](QFileDialog *dialog) {
        // These are the object names inside Qt's own file dialog; a dialog of the platform would
        // not have them.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        // Closing the dialog here keeps the test from hanging in it. Shown stays false, and the
        // caller's assertion reports the failure.
        if (name == nullptr || types == nullptr || buttons == nullptr) {
            dialog->reject();
            return;
        }
        Seen->Shown = true;
        Seen->Title = dialog->windowTitle();
        Seen->Filters = dialog->nameFilters();
        Seen->Folder = dialog->directory().absolutePath();
        // Read before anything is entered, so this is the name the program proposed.
        Seen->Proposed = name->text();
        if (!Filter.isEmpty()) {
            const int wanted = types->findText(Filter);
            // Moves one entry for each key press. The step limit ends the loop when Filter is not
            // in the list, where findText gives -1 and the index never gets there.
            for (int step = 0; step < types->count() && types->currentIndex() != wanted; ++step) {
                QTest::keyClick(types, types->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
            }
        }
        if (Name.isEmpty()) {
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            return;
        }
        if (How == Entry::Typed) {
            // Keys reach the dialog's default button only in its active
            // window.
            QApplication::setActiveWindow(dialog);
            name->setFocus();
            name->clear();
            QTest::keyClicks(name, Name);
            QTest::keyClick(name, Qt::Key_Return);
            return;
        }
        // Written, not typed: typed, a path opens the completer's list.
        name->setText(Name);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
    });
}

// A temporary folder's name; the application's name, which Qt would use,
// holds a slash.
QString Temporary_Name() {
    // QTemporaryDir replaces the six X with random characters, so the home folder and the folders
    // of the single tests do not collide.
    return QDir::tempPath() + QStringLiteral("/save_working_windows_test-XXXXXX");
}

// A window opened with a known input: the window, its working and its
// Save button.
struct Opened {
    // Plain pointers that own nothing: the window belongs to the Keep pointer given to Open or,
    // for the Working window, to the program.
    TForm *Form;
    TMemo *Working;
    TBitBtn *Save;
};

// One row for each window, holding all that differs between them, so that the same tests run on
// every row. A test calls Open, then Enter, and compares the saved file with Fields, Window_Lines
// and the working itself.
struct Window_Case {
    // Also becomes part of the test's name, where the test library allows letters, digits and
    // underscores and no repeats. TearDown compares it with "Working".
    const char *Name;
    const char *Title;
    const char *Proposed;
    // Opens the window, empty; the window lives until the test ends.
    std::function<Opened(std::shared_ptr<TForm> &Keep)> Open;
    // Gives the window its known input; returns once it shows the working.
    std::function<void(const Opened &)> Enter;
    // Lines known beforehand from the input. Those that the window has to be asked for come from
    // Window_Lines.
    Lines Fields;
    // The lines that the window writes, as it shows them.
    std::function<Lines(const Opened &)> Window_Lines;
    // A line that the working must contain. When empty, the first line of the window's own memo is
    // used instead.
    std::string Working_Line;
};

// Selects and deletes the old text first, so what was there does not mix with Keys. Real key
// events reach the window's own handlers, which setting the text directly might not.
void Retype(TEdit *Edit, const char *Keys) {
    QTest::mouseClick(Edit->Widget(), Qt::LeftButton);
    QTest::keyClick(Edit->Widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Edit->Widget(), Qt::Key_Delete);
    QTest::keyClicks(Edit->Widget(), Keys);
}

// Returns after the click has been handled. Where that opens a modal dialog, it returns once the
// dialog has closed, so the answer has to be prepared beforehand.
void Click(TControl *Button) {
    QTest::mouseClick(Button->Widget(), Qt::LeftButton);
}

// The memo is passed as a pointer to member because each form class has its own. Keep takes its
// share of the form before the plain pointers go out, so they stay valid after this function
// returns.
template <class Form> Opened Open_Own(std::shared_ptr<TForm> &Keep, TMemo *Form::*Working) {
    auto form = std::make_shared<Form>(nullptr);
    Keep = form;
    form->Show();
    // Keyboard focus and shortcuts work in the active window, and showing a window does not by
    // itself make it active.
    QApplication::setActiveWindow(form->Widget());
    return {form.get(), form.get()->*Working, form->BitBtn_Save};
}

Lines No_Lines(const Opened &) {
    return {};
}

// Two rows are also used by their position in later tests: 0 is the Working window and 2 is Text
// Messages. Add new rows after them or change those tests too.
const Window_Case Cases[] = {
    {"Working",
     "Working",
     "working.txt",
     [](std::shared_ptr<TForm> &) {
         // The program's main window, and F2 there.
         TForm_Main_Encrypt_Decrypt *main = Form_Main_Encrypt_Decrypt;
         main->Show();
         QApplication::setActiveWindow(main->Widget());
         // The main window is shared by the whole run, so inputs left by an earlier test are
         // cleared before F2 opens the Working window.
         main->ClearAll1->Action()->trigger();
         QTest::keyClick(main->Edit_Message->Widget(), Qt::Key_F2);
         return Opened{Form_Working, Form_Working->Memo_Working, Form_Working->BitBtn_Save};
     },
     [](const Opened &) {
         TForm_Main_Encrypt_Decrypt *main = Form_Main_Encrypt_Decrypt;
         // Opening may have left another window active; the typing below belongs to the main
         // window.
         QApplication::setActiveWindow(main->Widget());
         Retype(main->Edit_Message, "65");
         Retype(main->Edit_Key_Pair_1, "17, 3233");
         Click(main->KelZoomBitBtn_Encode_1);
         Retype(main->Edit_Key_Pair_2, "2753, 3233");
         Click(main->KelZoomBitBtn_Encode_2);
         // The user goes over to the Working window to save.
         QApplication::setActiveWindow(Form_Working->Widget());
     },
     {},
     No_Lines,
     "First coded message: 65^17 mod 3233 = 2790"},
    {"KeySet",
     "Make a Key Set",
     "key-set.txt",
     [](std::shared_ptr<TForm> &Keep) {
         return Open_Own<TForm_Key_Set>(Keep, &TForm_Key_Set::Memo_Working);
     },
     [](const Opened &Window) {
         auto *form = static_cast<TForm_Key_Set *>(Window.Form);
         // With 61 and 53, n is 3233 and phi(n) is 60 * 52 = 3120. The exponent 17 gives d = 2753,
         // since 17 * 2753 = 46801 = 15 * 3120 + 1. No button is pressed: the working has to
         // appear from typing alone.
         Retype(form->Edit_Prime_P, "61");
         Retype(form->Edit_Prime_Q, "53");
         Retype(form->Edit_Exponent_E, "17");
     },
     {"First prime p: 61", "Second prime q: 53", "Public exponent e: 17", "Modulus n: 3233",
      "phi(n): 3120", "Private exponent d: 2753", "Public pair: 17, 3233",
      "Private pair: 2753, 3233"},
     No_Lines,
     "n = p \xC3\x97 q = 61 \xC3\x97 53 = 3233"},
    {"TextMessages",
     "Text Messages",
     "text-messages.txt",
     [](std::shared_ptr<TForm> &Keep) {
         auto form = std::make_shared<TForm_Text_Messages>(nullptr);
         Keep = form;
         // Both key pairs are handed over on opening, so Open_Own with its plain Show does not fit
         // here, and Enter has just the text left to type.
         form->Show_With_Key_Pairs({"17, 3233", "2753, 3233"});
         QApplication::setActiveWindow(form->Widget());
         return Opened{form.get(), form->Memo_Blocks, form->BitBtn_Save};
     },
     [](const Opened &Window) {
         // Five letters at two a block make three blocks, HE, LL and O, which match the three
         // numbers expected below.
         Retype(static_cast<TForm_Text_Messages *>(Window.Form)->Edit_Text, "HELLO");
     },
     {"Text: HELLO", "Code: Letters", "Key pair to encode: 17, 3233", "Coded blocks: 937 1924 717",
      "Coded blocks to decode: 937 1924 717", "Key pair to decode: 2753, 3233", "Text back: HELLO"},
     [](const Opened &) { return Lines{"2 letters a block: 2626 < 3233 \xE2\x89\xA4 262626."}; },
     ""},
    {"BreakAKey",
     "Break a Key",
     "break-a-key.txt",
     [](std::shared_ptr<TForm> &Keep) {
         return Open_Own<TForm_Break_Key>(Keep, &TForm_Break_Key::Memo_Working);
     },
     [](const Opened &Window) {
         auto *form = static_cast<TForm_Break_Key *>(Window.Form);
         Retype(form->Edit_Public_Pair, "17, 3233");
         // The click starts a run that goes on after it returns, so the lambda has to wait for the
         // end before the caller looks at the working.
         Click(form->BitBtn_Break);
         // Disabled while the run goes on.
         EXPECT_FALSE(Window.Save->Enabled());
         // Waits up to ten seconds and handles events meanwhile, so the window can take in the end
         // of its run.
         EXPECT_TRUE(QTest::qWaitFor([form] { return !form->Running(); }, 10000));
     },
     {"Public pair to break: 17, 3233", "Bits of n: 31", "Prime factor p: 53", "Prime factor q: 61",
      "phi(n): 3120", "Private exponent d: 2753", "Private pair: 2753, 3233"},
     [](const Opened &Window) {
         // Each method's line, with its steps and time, as it shows.
         const auto *form = static_cast<const TForm_Break_Key *>(Window.Form);
         // These lines hold times that differ from run to run, so they are read from the window
         // and not written out as constants.
         Lines lines;
         for (const TLabel *line :
              {form->Label_Pollards_Rho, form->Label_Fermat, form->Label_Trial_Division}) {
             EXPECT_TRUE(line->Visible());
             lines.push_back(line->Caption());
         }
         return lines;
     },
     "17 \xC3\x97 2753 = 15 \xC3\x97 3120 + 1 = 46801"},
    {"SignAndVerify",
     "Sign and Verify",
     "sign-and-verify.txt",
     [](std::shared_ptr<TForm> &Keep) {
         auto form = std::make_shared<TForm_Sign_Verify>(nullptr);
         Keep = form;
         // Opened without pairs; Enter types them, so the fields are known to come from the
         // keyboard.
         form->Show_With_Key_Pairs({});
         QApplication::setActiveWindow(form->Widget());
         return Opened{form.get(), form->Memo_Working, form->BitBtn_Save};
     },
     [](const Opened &Window) {
         auto *form = static_cast<TForm_Sign_Verify *>(Window.Form);
         // Message and signature received are not typed, yet they are among the expected fields:
         // the window has to carry them over from the signing half. There 820^2753 mod 3233 gives
         // 1627, and 1627^17 mod 3233 leads back to 820.
         Retype(form->Edit_Message, "HELLO");
         Retype(form->Edit_Private_Pair, "2753, 3233");
         Retype(form->Edit_Public_Pair, "17, 3233");
     },
     {"Message to sign: HELLO", "Private pair to sign: 2753, 3233",
      "SHA-256: 3733cd977ff8eb18b987357e22ced99f46097f31ecb239e878ae63760e83e4d5",
      "Fingerprint: 820", "Signature: 1627", "Message received: HELLO", "Signature received: 1627",
      "Public pair to verify: 17, 3233", "Fingerprint of the message received: 820",
      "Signature to the power e: 820"},
     [](const Opened &) {
         return Lines{"Valid: the signature to the power e is the fingerprint of the message "
                      "received."};
     },
     "Signature = fingerprint^d mod n = 820^2753 mod 3233 = 1627"},
};

// The user's home, documents and settings are a temporary folder for the
// whole run, gone before the program's last window.
class Temporary_Home : public testing::Environment {
public:
    // Environments are set up before the first test suite, so the program started there already
    // finds these paths. The two XDG variables are set as well because they take precedence over
    // HOME where the user's system defines them.
    void SetUp() override {
        home_ = std::make_unique<QTemporaryDir>(Temporary_Name());
        qputenv("HOME", home_->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home_->path() + QStringLiteral("/.config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home_->path() + QStringLiteral("/.local/share")).toLocal8Bit());
    }
    void TearDown() override { home_.reset(); }

private:
    std::unique_ptr<QTemporaryDir> home_;
};

// Initialised before main, so the environment is registered by the time the tests start. The test
// library takes ownership of the object, which must not be deleted here.
testing::Environment *const temporary_home = testing::AddGlobalTestEnvironment(new Temporary_Home);

// A case reads as its window's name in the list of tests.
void PrintTo(const Window_Case &Case, std::ostream *Out) {
    *Out << Case.Name;
}

// Opens one window from its row for each test and holds what that test needs: the window, a folder
// of its own and, when wanted, the file size limit. The members are public because plain tests
// further down call SetUpTestSuite from outside.
class SaveWorkingWindowTest : public testing::TestWithParam<Window_Case> {
public:
    static void SetUpTestSuite() {
        // The program is started once for the whole process; the check makes repeated calls
        // harmless, whichever suite runs first.
        if (Application->MainForm() == nullptr) {
            Start_Program();
        }
    }
    static void TearDownTestSuite() {
        // This window belongs to the program and outlives the single tests, so it is closed here
        // if it exists.
        if (Form_Working != nullptr) {
            Form_Working->Close();
        }
    }

    void SetUp() override {
        window = GetParam().Open(keep);
        ASSERT_NE(window.Form, nullptr);
    }
    void TearDown() override {
        // Drops answers still waiting for a dialog that never came; otherwise they would act on
        // one opened by the next test.
        Stop_Watching();
        // Lifts the limit even when the test stopped at an assertion before its own reset.
        full_disk.reset();
        // The other windows go away with keep. The Working window is the program's, so it is
        // closed and can be opened again.
        if (GetParam().Name == std::string("Working")) {
            window.Form->Close();
        }
    }

    void Enter() const { GetParam().Enter(window); }

    // Clicks Save (or presses Ctrl+S in the window) and answers the dialog.
    std::shared_ptr<const Dialog_Seen> Save(const QString &Name, const QString &Filter = {},
                                            bool By_Key = false) const {
        auto seen = std::make_shared<Dialog_Seen>();
        // Prepared before the click or key, because the dialog runs inside that call.
        Answer_Dialog(seen, Name, Filter);
        if (By_Key) {
            QApplication::setActiveWindow(window.Form->Widget());
            // Keys go to the widget that has the focus, as a user's would, or to the window itself
            // when none has it.
            QTest::keyClick(window.Form->Widget()->focusWidget() != nullptr
                                ? window.Form->Widget()->focusWidget()
                                : window.Form->Widget(),
                            Qt::Key_S, Qt::ControlModifier);
        } else {
            Click(window.Save);
        }
        return seen;
    }

    QString Path(const char *Name) const { return folder.filePath(QString::fromLatin1(Name)); }

    // Builds the whole file as it should be: title, time, empty line, fields, lines of the window,
    // empty line, working. The time is passed in because just the saved file knows it.
    Lines Expected_Text(const std::string &Saved_At) const {
        Lines lines = {GetParam().Title, Saved_At, ""};
        lines.insert(lines.end(), GetParam().Fields.begin(), GetParam().Fields.end());
        const Lines shown = GetParam().Window_Lines(window);
        lines.insert(lines.end(), shown.begin(), shown.end());
        // The second empty line is there only when something stands above it. Make a Key Set has 3
        // + 8 = 11 lines by now and gets one; the Working window has no fields and goes straight
        // on to its working.
        if (lines.size() > 3) {
            lines.emplace_back();
        }
        const Lines working = window.Working->Lines();
        lines.insert(lines.end(), working.begin(), working.end());
        return lines;
    }

    std::string Working_Line() const {
        return GetParam().Working_Line.empty() ? window.Working->Lines().at(0)
                                               : GetParam().Working_Line;
    }

    std::shared_ptr<TForm> keep;
    // Optional so that a test can start the limit in the middle of a save and end it before its
    // checks.
    std::optional<File_Size_Limit> full_disk;
    Opened window{};
    // A new folder for each test, removed with its files when the fixture goes.
    QTemporaryDir folder{Temporary_Name()};
};

// Each line must end in a line feed: "a\nb\n" gives a and b. A last piece without one is left out
// of the result and fails the check on start.
Lines Split(const std::string &Text) {
    Lines lines;
    std::size_t start = 0;
    for (std::size_t end; (end = Text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(Text.substr(start, end - start));
    }
    EXPECT_EQ(start, Text.size()) << "the last line has no line feed";
    return lines;
}

TEST_P(SaveWorkingWindowTest, TheButtonIsNamedAndWaitsForAWorking) {
    EXPECT_EQ(window.Save->Caption(), "Save...");
    const QWidget *button = window.Save->Widget();
    // Leaves eight pixels beside the caption, so it is not cut off in the font really used.
    EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(QStringLiteral("Save...")) + 8,
              button->width());
    // The button may sit inside panels, so its place is converted to the window's coordinates
    // before the comparison.
    const QRect in_window(button->mapTo(window.Form->Widget(), QPoint(0, 0)), button->size());
    EXPECT_TRUE(window.Form->Widget()->rect().contains(in_window))
        << "the button leaves the window";
    EXPECT_EQ(window.Save->Widget()->accessibleName().toStdString(), "Save working");
    EXPECT_EQ(window.Save->ShortCut(), scCtrl | 'S');
    EXPECT_FALSE(window.Save->Enabled());
    // Ctrl+S does nothing while there is nothing to save: no dialog shows.
    const auto seen = Save(QStringLiteral("nothing.txt"), {}, true);
    // Gives a dialog 100 milliseconds to appear, so that Shown being false means something.
    QTest::qWait(100);
    EXPECT_FALSE(seen->Shown);
    Enter();
    EXPECT_TRUE(window.Save->Enabled());
    EXPECT_GE(window.Save->TabOrder(), 0);
}

TEST_P(SaveWorkingWindowTest, SavesTheTextFileOfItsKnownInput) {
    Enter();
    const QString path = Path("handout.txt");
    // The file holds whole seconds: a save at 10:00:05.4 is written as 10:00:05, which would seem
    // to lie before a start at 10:00:05.3. One second of allowance covers this.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const auto seen = Save(path);
    ASSERT_TRUE(seen->Shown);
    EXPECT_EQ(seen->Title.toStdString(), "Save Working");
    EXPECT_EQ(seen->Filters.join(u'|').toStdString(), "Text (*.txt)|PDF (*.pdf)");
    EXPECT_EQ(seen->Proposed.toStdString(), GetParam().Proposed);

    const Lines lines = Split(Pdf_Text::File_Bytes(path));
    // Stops here for a short file, since the lines below are read by index.
    ASSERT_GE(lines.size(), 4U);
    EXPECT_EQ(lines[0], GetParam().Title);
    const QDateTime saved_at = QDateTime::fromString(QString::fromStdString(lines[1]),
                                                     QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    ASSERT_TRUE(saved_at.isValid()) << lines[1];
    EXPECT_TRUE(saved_at >= before && saved_at <= QDateTime::currentDateTime()) << lines[1];
    EXPECT_EQ(lines, Expected_Text(lines[1]));
    // Expected_Text copies the working from the window and would agree with a wrong result too;
    // this line ties the file to the known answer.
    EXPECT_NE(std::find(lines.begin(), lines.end(), Working_Line()), lines.end());
}

TEST_P(SaveWorkingWindowTest, SavesAPdfOfTheChosenTypeByCtrlSInTheLastFolder) {
    Enter();
    // A first save chooses the folder; the next dialog starts there.
    ASSERT_TRUE(Save(Path("first.txt"))->Shown);
    // The name has neither folder nor ending: the folder must come from the first save and ".pdf"
    // from the chosen type.
    const auto seen = Save(QStringLiteral("handout"), QStringLiteral("PDF (*.pdf)"), true);
    ASSERT_TRUE(seen->Shown);
    EXPECT_EQ(seen->Folder.toStdString(), folder.path().toStdString());
    const QString path = Path("handout.pdf");
    EXPECT_EQ(Pdf_Text::File_Bytes(path).substr(0, 5), "%PDF-");
    const Lines text = Pdf_Text::Lines(path);
    // Looks for each line anywhere in the text, since the PDF may hold further lines between them.
    for (const std::string &line : GetParam().Fields) {
        EXPECT_NE(std::find(text.begin(), text.end(), line), text.end()) << line;
    }
    EXPECT_NE(std::find(text.begin(), text.end(),
                        Pdf_Text::Simplified(QString::fromStdString(Working_Line()))),
              text.end())
        << Working_Line();
}

TEST_P(SaveWorkingWindowTest, AFailedSaveSaysWhyAndTheWindowKeepsItsInputs) {
    Enter();
    // Taken before the failing save, to be compared with the same reading afterwards.
    const Lines fields = Read_Handout(window.Form, window.Working).Fields;
    const auto box = std::make_shared<Box_Seen>();
    // The message follows the file dialog, so its answer must be ready before Save starts them
    // both.
    Answer_Box(box, QMessageBox::Ok);
    // New files cannot be made under /proc, even by root, so this fails whoever runs the tests.
    ASSERT_TRUE(Save(QStringLiteral("/proc/handout.txt"))->Shown);
    ASSERT_TRUE(QTest::qWaitFor([&box] { return box->Shown; }, 5000));
    EXPECT_EQ(box->Title.toStdString(), "Save Working");
    // The reason is the system's own text, so just its form is checked: a capital letter first, a
    // single line, a full stop at the end.
    const QRegularExpression message(
        QStringLiteral("^Could not save /proc/handout\\.txt: [A-Z][^\\n]+\\.$"));
    EXPECT_TRUE(message.match(box->Text).hasMatch()) << box->Text.toStdString();
    EXPECT_EQ(Read_Handout(window.Form, window.Working).Fields, fields);
    EXPECT_TRUE(window.Form->Visible());
}

TEST_P(SaveWorkingWindowTest, ReplacingAFileAsksFirst) {
    Enter();
    const QString path = Path("kept.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept\n");
    }
    const auto question = std::make_shared<Box_Seen>();
    When_Shown<QMessageBox>([question](QMessageBox *box) {
        question->Shown = true;
        question->Text = box->text();
        // No goes back to the dialog, which Cancel then closes.
        Answer_Dialog(std::make_shared<Dialog_Seen>(), {});
        // The answer to the dialog is set before this click, because No brings the dialog back at
        // once and it would otherwise wait for a user.
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    });
    const auto seen = Save(path);
    EXPECT_TRUE(seen->Shown);
    ASSERT_TRUE(QTest::qWaitFor([&question] { return question->Shown; }, 5000));
    // Wait until the dialog is gone too; the file is checked once nothing can write to it any
    // more.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000));
    EXPECT_TRUE(question->Text.contains(u"already exists")) << question->Text.toStdString();
    EXPECT_EQ(Pdf_Text::File_Bytes(path), "kept\n");
}

TEST_P(SaveWorkingWindowTest, AReplacementThatFailsSaysWhyAndLeavesTheFileThatWasThere) {
    Enter();
    const QString path = Path("kept.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept\n");
    }
    const auto message = std::make_shared<Box_Seen>();
    When_Shown<QMessageBox>([this, message](QMessageBox *question) {
        // Yes, replace it; then the disk is full, and a message follows.
        Answer_Box(message, QMessageBox::Ok);
        // Starts as late as possible, just before Yes, so that opening the dialog and the question
        // are not affected by the limit.
        full_disk.emplace();
        QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
    });
    ASSERT_TRUE(Save(path)->Shown);
    ASSERT_TRUE(QTest::qWaitFor([&message] { return message->Shown; }, 5000));
    // Lifted before the checks, which should not themselves run on a full disk.
    full_disk.reset();
    EXPECT_EQ(message->Title.toStdString(), "Save Working");
    EXPECT_EQ(message->Text, QStringLiteral("Could not save %1: File too large.").arg(path));
    // The old contents must survive, so the new text may not be written straight over them.
    EXPECT_EQ(Pdf_Text::File_Bytes(path), "kept\n");
    // A half-written helper file left beside it would show up in this list.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).join(u' ').toStdString(), "kept.txt");
}

// Runs each TEST_P above once for every row of Cases, with the row's Name as the last part of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Windows, SaveWorkingWindowTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Window_Case> &Case) {
                             return std::string(Case.param.Name);
                         });

TEST(SaveWorkingInTheWorkingWindowTest, TabReachesSaveOnceTheUserIsInTheWindow) {
    // Called by hand because this test belongs to another suite and may be run alone, before the
    // program has started.
    SaveWorkingWindowTest::SetUpTestSuite();
    std::shared_ptr<TForm> keep;
    const Window_Case &working = Cases[0];
    const Opened window = working.Open(keep);
    // F2 leaves the keyboard with the main window.
    EXPECT_EQ(QApplication::activeWindow(), Form_Main_Encrypt_Decrypt->Widget());
    working.Enter(window);
    // Starts from the working itself, so a single Tab must lead to Save. The button can take the
    // focus because Enter has already given it something to save.
    window.Working->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.Save->Widget());
    window.Form->Close();
}

TEST(SaveWorkingInTheWorkingWindowTest, APathUnderProcTypedIntoTheDialogSaysWhy) {
    // Typed key by key, the dialog lists /proc while the name is typed; its
    // files are never read (/proc/kmsg would block as root).
    SaveWorkingWindowTest::SetUpTestSuite();
    std::shared_ptr<TForm> keep;
    const Window_Case &working = Cases[0];
    const Opened window = working.Open(keep);
    working.Enter(window);
    const auto seen = std::make_shared<Dialog_Seen>();
    const auto box = std::make_shared<Box_Seen>();
    // Both answers are set before the click: the dialog comes first, then the message about the
    // failure.
    Answer_Dialog(seen, QStringLiteral("/proc/handout.txt"), {}, Entry::Typed);
    Answer_Box(box, QMessageBox::Ok);
    Click(window.Save);
    ASSERT_TRUE(seen->Shown);
    ASSERT_TRUE(QTest::qWaitFor([&box] { return box->Shown; }, 5000));
    EXPECT_EQ(box->Title.toStdString(), "Save Working");
    const QRegularExpression message(
        QStringLiteral("^Could not save /proc/handout\\.txt: [A-Z][^\\n]+\\.$"));
    EXPECT_TRUE(message.match(box->Text).hasMatch()) << box->Text.toStdString();
    Stop_Watching();
    window.Form->Close();
}

TEST(SaveWorkingInTheWorkingWindowTest, TheDialogTellsTypesByTheirNamesAlone) {
    SaveWorkingWindowTest::SetUpTestSuite();
    std::shared_ptr<TForm> keep;
    const Window_Case &working = Cases[0];
    const Opened window = working.Open(keep);
    working.Enter(window);
    // Each file's contents say another type than its name.
    const QTemporaryDir folder(Temporary_Name());
    // Two names have contents of another type, and "handout" has no ending at all, so it must stay
    // a plain "File" although it begins like a PDF.
    const struct {
        const char *Name;
        QByteArray Contents;
        const char *Type;
    } cases[] = {
        {"handout", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n", "File"},
        {"notes.txt", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n", "plain text document"},
        {"picture.pdf", "\x89PNG\r\n\x1a\n", "PDF document"},
    };
    for (const auto &c : cases) {
        QFile file(folder.filePath(QString::fromLatin1(c.Name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.Contents);
    }
    // An ending on a folder must not make it a document.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("handouts.pdf")));
    auto types = std::make_shared<std::vector<std::string>>();
    When_Shown<QFileDialog>([&folder, &cases, types](QFileDialog *dialog) {
        const QAbstractFileIconProvider *provider = dialog->iconProvider();
        // Without a provider the list stays empty, and the wait below fails instead of comparing
        // nothing.
        if (provider != nullptr) {
            for (const auto &c : cases) {
                types->push_back(
                    provider->type(QFileInfo(folder.filePath(QString::fromLatin1(c.Name))))
                        .toStdString());
            }
            types->push_back(
                provider->type(QFileInfo(folder.filePath(QStringLiteral("handouts.pdf"))))
                    .toStdString());
        }
        // Closes the dialog without saving, which lets the click below return.
        dialog->reject();
    });
    Click(window.Save);
    ASSERT_TRUE(QTest::qWaitFor([types] { return !types->empty(); }, 5000));
    EXPECT_EQ(*types, (Lines{"File", "plain text document", "PDF document", "Folder"}));
    Stop_Watching();
    window.Form->Close();
}

TEST(SaveWorkingInTextMessagesTest, TheChosenCodeIsTheCodeField) {
    SaveWorkingWindowTest::SetUpTestSuite();
    std::shared_ptr<TForm> keep;
    const Window_Case &text_messages = Cases[2];
    // Guards the fixed index: if the rows are moved, the test stops here before casting the form
    // to the wrong class.
    ASSERT_EQ(std::string(text_messages.Name), "TextMessages");
    const Opened window = text_messages.Open(keep);
    text_messages.Enter(window);
    auto *form = static_cast<TForm_Text_Messages *>(window.Form);
    Click(form->RadioButton_Character_Codes);
    ASSERT_TRUE(form->RadioButton_Character_Codes->Checked());
    const Lines fields = Read_Handout(window.Form, window.Working).Fields;
    EXPECT_NE(std::find(fields.begin(), fields.end(), "Code: Character codes"), fields.end());
    // The choice must appear once, under the name of its field. Neither the code chosen before nor
    // a separate line saying that a button is chosen may remain.
    for (const std::string &field : fields) {
        EXPECT_FALSE(field.starts_with("Code: Letters") || field.find("chosen") != field.npos)
            << field;
    }
}

} // namespace
