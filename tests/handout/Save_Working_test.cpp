// Handouts as the platform layer makes them, apart from any window: the
// file that a chosen name stands for, the folder the dialog starts in and
// the one kept in the settings, the text file's lines, the PDF's pages
// (every line within the margins, table rows whole and set smaller where too
// wide, prose wrapped at its size, the paper of the locale, page numbers),
// and a write that fails: the system's reason, and the file that was there
// left as it was.
#include "app/Zoom.h"
#include "handout/Save_Working.h"

#include "Pdf_Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <csignal>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A fixed moment passed in by the tests, so that the expected lines can be written out in full
// instead of depending on the clock.
const std::string Saved_At = "2026-05-04T09:08:07";

// One row of the table below: the name and type chosen in the dialog, then the path and kind that
// must come of them. Name becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
struct File_Case {
    const char *Name;
    std::string Chosen;
    THandout_Kind Chosen_Type;
    std::string Path;
    THandout_Kind Kind;
};

// GoogleTest finds this by argument-dependent lookup when it reports a parameter, so it must stay
// in the namespace of File_Case. Without it a failure would show the raw bytes of the struct.
void PrintTo(const File_Case &Case, std::ostream *Out) {
    *Out << Case.Name;
}

class HandoutFileTest : public testing::TestWithParam<File_Case> {};

TEST_P(HandoutFileTest, FollowsTheTypedExtensionElseTheChosenType) {
    const File_Case &c = GetParam();
    const THandout_File file = Handout_File(c.Chosen, c.Chosen_Type);
    EXPECT_EQ(file.Path, c.Path);
    EXPECT_EQ(file.Kind, c.Kind);
}

const THandout_Kind Text = THandout_Kind::Text;
const THandout_Kind Pdf = THandout_Kind::Pdf;

// A known extension decides the kind and leaves the path alone, whatever type was chosen. Any
// other ending counts as part of the name: "/h/week.2" with Pdf chosen becomes "/h/week.2.pdf",
// not "/h/week.pdf". A dot in a folder's name must not be taken for an extension.
INSTANTIATE_TEST_SUITE_P(
    Names, HandoutFileTest,
    testing::Values(File_Case{"TextTypedTextChosen", "/h/a.txt", Text, "/h/a.txt", Text},
                    File_Case{"PdfTypedTextChosen", "/h/a.pdf", Text, "/h/a.pdf", Pdf},
                    File_Case{"TextTypedPdfChosen", "/h/a.txt", Pdf, "/h/a.txt", Text},
                    File_Case{"CapitalsCount", "/h/A.PDF", Text, "/h/A.PDF", Pdf},
                    File_Case{"NoExtensionText", "/h/notes", Text, "/h/notes.txt", Text},
                    File_Case{"NoExtensionPdf", "/h/notes", Pdf, "/h/notes.pdf", Pdf},
                    File_Case{"OtherExtension", "/h/week.2", Pdf, "/h/week.2.pdf", Pdf},
                    File_Case{"DotInFolderOnly", "/h/v1.0/notes", Text, "/h/v1.0/notes.txt", Text}),
    [](const testing::TestParamInfo<File_Case> &Case) { return std::string(Case.param.Name); });

TEST(HandoutStartFolderTest, LastUsedElseDocumentsElseHome) {
    const QString name = QDir::tempPath() + QStringLiteral("/save_working_test-XXXXXX");
    // Each object makes a folder of its own from the shared template and removes it at the end of
    // the test, so all three exist while the cases run.
    QTemporaryDir last(name), documents(name), home(name);
    // Never created, so it is a well-formed path to a folder that is not there, unlike the empty
    // string, which means that no folder is known.
    const std::string missing = documents.path().toStdString() + "/gone";
    const std::string l = last.path().toStdString(), d = documents.path().toStdString(),
                      h = home.path().toStdString();
    struct Case {
        std::string Last, Documents, Expected;
    };
    // A missing folder is passed over just as an empty one is. With {missing, "", h} both the last
    // folder and the documents folder drop out, and home is left.
    const Case cases[] = {
        {l, d, l}, {"", d, d}, {missing, d, d}, {"", missing, h}, {"", "", h}, {missing, "", h},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Handout_Start_Folder(c.Last, c.Documents, h), c.Expected)
            << "last '" << c.Last << "', documents '" << c.Documents << "'";
    }
}

// The program's settings file, under the run's own XDG_CONFIG_HOME.
QString Settings_File() {
    // This must name the same file that the program's settings use, since the tests below write
    // and read it directly to check Kept_Handout_Folder and Keep_Handout_Folder from outside.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/corvane/rsa-encrypt-decrypt.conf");
}

TEST(KeptHandoutFolderTest, AFolderNamedInFullElseNone) {
    const QTemporaryDir kept(QDir::tempPath() + QStringLiteral("/save_working_test-XXXXXX"));
    const QByteArray folder = kept.path().toUtf8();
    // Contents is written to the settings file byte for byte, and Expected is the folder read
    // back, empty where the value is no absolute path. The binary case passes its length, because
    // it begins with a null byte at which a C string would end.
    const struct {
        const char *Name;
        QByteArray Contents;
        std::string Expected;
    } cases[] = {
        {"a kept folder", "[Handout]\nFolder=" + folder + "\n", folder.toStdString()},
        {"empty", "", ""},
        {"empty value", "[Handout]\nFolder=\n", ""},
        {"a relative path", "[Handout]\nFolder=handouts/of/today\n", ""},
        {"a list", "[Handout]\nFolder=/tmp, /home, /\n", ""},
        {"a number", "[Handout]\nFolder=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n", ""},
        {"binary", QByteArray("\x00\xff\xfe[\x01=\x02\n\x7f/x", 12), ""},
        {"another section", "[View]\nZoom=150\nFolder=" + folder + "\n", ""},
    };
    // Qt reads a settings file again only when its size or time changed:
    // neighbours differ in size.
    QDir().mkpath(QFileInfo(Settings_File()).path());
    for (const auto &c : cases) {
        QFile file(Settings_File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.Contents);
        // Closing flushes the buffered bytes to disk; the folder is read from the file on the next
        // line, while this object still exists.
        file.close();
        EXPECT_EQ(Kept_Handout_Folder(), c.Expected) << c.Name;
    }
    // A settings file that is not there must give the same answer as an empty one. Removing it
    // also keeps the last case from reaching later tests.
    QFile::remove(Settings_File());
    EXPECT_EQ(Kept_Handout_Folder(), "") << "with no settings";
}

TEST(KeptHandoutFolderTest, KeptAtOnceBesideTheZoom) {
    QFile::remove(Settings_File());
    const QTemporaryDir kept(QDir::tempPath() + QStringLiteral("/save_working_test-XXXXXX"));
    // The zoom is kept first, so that a write of the folder that dropped the other settings would
    // show when the percent is read back below.
    Zoom::Keep_Percent(150);
    Keep_Handout_Folder(kept.path().toStdString());
    // The file itself is read before the getter is asked, because Qt may answer from settings it
    // holds in memory, and that would not prove that anything had reached the disk.
    QFile file(Settings_File());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the folder was not written at once";
    EXPECT_TRUE(file.readAll().contains(kept.path().toUtf8()));
    EXPECT_EQ(Kept_Handout_Folder(), kept.path().toStdString());
    EXPECT_EQ(Zoom::Kept_Percent(), 150);
    QFile::remove(Settings_File());
}

TEST(HandoutLinesTest, TitleMomentFieldsLinesThenTheWorking) {
    struct Case {
        const char *Name;
        THandout Handout;
        Lines Expected;
    };
    // A handout's parts stand in the order title, fields, lines, working, sections. Fields and
    // lines follow one another with no gap, and one empty line sets off the working. Where both
    // are missing, as in the last case, the empty line after the moment is the only one:
    // "Working", the moment, "", "x", "y".
    const Case cases[] = {
        {"fields and lines",
         {"Make a Key Set",
          {"First prime p: 61", "Modulus n: 3233"},
          {"n is too small."},
          {"a", ""},
          {}},
         {"Make a Key Set", Saved_At, "", "First prime p: 61", "Modulus n: 3233", "n is too small.",
          "", "a", ""}},
        {"fields only",
         {"Break a Key", {"Bits of n: 31"}, {}, {"  1  2"}, {}},
         {"Break a Key", Saved_At, "", "Bits of n: 31", "", "  1  2"}},
        {"the working only",
         {"Working", {}, {}, {"x", "y"}, {}},
         {"Working", Saved_At, "", "x", "y"}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Handout_Lines(c.Handout, Saved_At), c.Expected) << c.Name;
    }
}

// GoogleTest builds a new fixture for each test, so every test writes into an empty folder and may
// reuse file names without meeting another's output.
class HandoutWriteTest : public testing::Test {
public:
    QString Path(const char *Name) const { return folder.filePath(QString::fromLatin1(Name)); }
    static THandout_File File(const QString &Path, THandout_Kind Kind) {
        return {Path.toStdString(), Kind};
    }
    // This returns nothing because ASSERT_TRUE leaves by a bare return, which compiles only in a
    // void function. The file is flushed and closed as it goes out of scope.
    static void Put(const QString &Path, const std::string &Contents) {
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Contents.data(), static_cast<qint64>(Contents.size()));
    }

    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/save_working_test-XXXXXX")};
};

// A table of numbers, as the windows' workings are, long enough for pages.
THandout Long_Table(int Rows) {
    THandout handout{"Working", {"Message: 65"}, {"The message comes back."}, {}, {}};
    for (int row = 1; row <= Rows; ++row) {
        // The row number opens and closes the row, so no two rows are alike and a lost, doubled or
        // misplaced one shows in a comparison. The middle columns vary in width: row 2 gives "  2
        // 74   4  row 2", row 200 gives "  200   934   1204  row 200".
        handout.Working.push_back(
            "  " + std::to_string(row) + "   " + std::to_string(row * 37 % 3233) + "   " +
            std::to_string(row * row % 3233) + "  row " + std::to_string(row));
    }
    return handout;
}

TEST_F(HandoutWriteTest, TheTextFileIsUtf8WithLineFeeds) {
    const THandout handout{
        "Make a Key Set", {"Modulus n: 3233"}, {}, {"17 \xC3\x97 2753 = 15 \xC3\x97 3120 + 1"}, {}};
    const QString path = Path("key-set.txt");
    ASSERT_EQ(Write_Handout(handout, Saved_At, File(path, Text)), "");
    // The bytes are compared, not decoded text, so a byte order mark, a carriage return or a
    // missing last line feed would fail. The pair C3 97 is the multiplication sign in UTF-8.
    EXPECT_EQ(Pdf_Text::File_Bytes(path), "Make a Key Set\n" + Saved_At +
                                              "\n\nModulus n: 3233\n\n17 \xC3\x97 2753 = 15 "
                                              "\xC3\x97 3120 + 1\n");
}

TEST_F(HandoutWriteTest, APdfHoldsTheLinesOnA4PagesWithPageNumbers) {
    const THandout handout = Long_Table(3);
    const QString path = Path("short.pdf");
    ASSERT_EQ(Write_Handout(handout, Saved_At, File(path, Pdf)), "");
    EXPECT_EQ(Pdf_Text::File_Bytes(path).substr(0, 5), "%PDF-");
    EXPECT_TRUE(Pdf_Text::Info(path, QStringLiteral("Page size")).contains(u"(A4)"))
        << Pdf_Text::Info(path, QStringLiteral("Page size")).toStdString();
    Lines expected;
    for (const std::string &line : Handout_Lines(handout, Saved_At)) {
        // Empty lines are only space on the page and give no text to read back, so they are left
        // out. Simplified brings the spacing of the others to the form in which the page's text is
        // compared.
        if (!line.empty()) {
            expected.push_back(Pdf_Text::Simplified(QString::fromStdString(line)));
        }
    }
    expected.push_back("Page 1 of 1");
    EXPECT_EQ(Pdf_Text::Lines(path), expected);
}

TEST_F(HandoutWriteTest, ThePaperIsTheLocalesLetterOrA4) {
    // The C library's paper where its locale sets one (built here for the
    // test), else the paper of Qt's locale.
    struct Case {
        const char *Paper_Locale; // null: the C library's C locale
        QLocale Qt_Locale;
        const char *Expected;
    };
    // In the first two cases the C library's locale is "C", and Qt's locale decides. In the last
    // two the locales disagree, so the expected paper shows that the C library's wins.
    const Case cases[] = {
        {nullptr, QLocale(QLocale::English, QLocale::UnitedStates), "(letter)"},
        {nullptr, QLocale(QLocale::German, QLocale::Germany), "(A4)"},
        {"en_US", QLocale(QLocale::German, QLocale::Germany), "(letter)"},
        {"de_DE", QLocale(QLocale::English, QLocale::UnitedStates), "(A4)"},
    };
    const QString locales = Path("locales");
    ASSERT_TRUE(QDir().mkpath(locales));
    // A default-constructed QLocale takes the default of this moment, which is what has to be put
    // back after each case.
    const QLocale qt_before;
    // With a null locale setlocale only asks. The answer is copied into a string because later
    // calls to setlocale may overwrite the buffer it points to.
    const std::string paper_before = std::setlocale(LC_PAPER, nullptr);
    // The C library looks for compiled locales in this folder, so the test does not depend on
    // which ones the system has installed. It must be set before setlocale is asked for one of
    // them.
    qputenv("LOCPATH", locales.toLocal8Bit());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Paper_Locale != nullptr ? c.Paper_Locale : "C");
        if (c.Paper_Locale != nullptr) {
            const QString name = QString::fromLatin1(c.Paper_Locale);
            // This compiles, for example, the en_US definition into the folder "en_US.UTF-8". The
            // name must match the one given to setlocale below, which finds the locale by its
            // folder.
            ASSERT_EQ(QProcess::execute(QStringLiteral("localedef"),
                                        {QStringLiteral("-i"), name, QStringLiteral("-f"),
                                         QStringLiteral("UTF-8"),
                                         locales + u'/' + name + QStringLiteral(".UTF-8")}),
                      0);
            ASSERT_NE(std::setlocale(LC_PAPER, (name + QStringLiteral(".UTF-8")).toLatin1()),
                      nullptr);
        } else {
            std::setlocale(LC_PAPER, "C");
        }
        QLocale::setDefault(c.Qt_Locale);
        const QString path = Path("paper.pdf");
        // The reason is held back until both locales are restored, because a failing ASSERT leaves
        // the test at once and would carry the changed locale into later tests.
        const std::string reason = Write_Handout(Long_Table(2), Saved_At, File(path, Pdf));
        std::setlocale(LC_PAPER, paper_before.c_str());
        QLocale::setDefault(qt_before);
        ASSERT_EQ(reason, "");
        const QString size = Pdf_Text::Info(path, QStringLiteral("Page size"));
        EXPECT_TRUE(size.contains(QLatin1String(c.Expected))) << size.toStdString();
    }
    qunsetenv("LOCPATH");
}

// The 200 rows and the four lines above them make 204 lines with text, which must fill at least
// three pages.
TEST_F(HandoutWriteTest, ALongTableBreaksBetweenLinesAcrossPages) {
    const THandout handout = Long_Table(200);
    const QString path = Path("long.pdf");
    ASSERT_EQ(Write_Handout(handout, Saved_At, File(path, Pdf)), "");
    const int pages = Pdf_Text::Info(path, QStringLiteral("Pages")).toInt();
    ASSERT_GE(pages, 3);
    Lines expected;
    for (const std::string &line : Handout_Lines(handout, Saved_At)) {
        if (!line.empty()) {
            expected.push_back(Pdf_Text::Simplified(QString::fromStdString(line)));
        }
    }
    // Page by page: each holds whole lines of the table, in their order,
    // then its number; together they hold every line once.
    Lines found;
    for (int page = 1; page <= pages; ++page) {
        Lines lines = Pdf_Text::Lines(path, page, page);
        // This guards the call to back() below, which is undefined on an empty vector.
        ASSERT_FALSE(lines.empty()) << "page " << page;
        EXPECT_EQ(lines.back(), "Page " + std::to_string(page) + " of " + std::to_string(pages));
        // The page number is taken off before the lines are gathered, since the expected lines
        // hold only the handout's own.
        lines.pop_back();
        // The bound holds for the last page too. A change to the number of rows or to the type
        // size can leave that page with 40 lines or fewer though the paging is right.
        EXPECT_GT(lines.size(), 40U) << "page " << page << " is not filled";
        found.insert(found.end(), lines.begin(), lines.end());
    }
    EXPECT_EQ(found, expected);
}

// The text of a line of words, as its words joined by spaces.
std::string Joined(const std::vector<Pdf_Text::Word> &Line) {
    std::string text;
    for (const Pdf_Text::Word &word : Line) {
        text += (text.empty() ? "" : " ") + word.Text;
    }
    return text;
}

double Height(const Pdf_Text::Word &Word) {
    // Positions are measured downwards from the top of the page, so the bottom is the larger
    // number. The tests use this height to compare type sizes.
    return Word.Bottom - Word.Top;
}

// Every word ends inside the right margin of 20 mm.
void Expect_Within_Margin(const QString &Path) {
    const Pdf_Text::Word_Edges edges = Pdf_Text::Right_Edges(Path);
    // A4 is about 595 points wide and letter 612, so a smaller width means that the page was not
    // read properly. These two ASSERTs leave only this helper, not the test that called it.
    ASSERT_GT(edges.Page_Width, 500.0);
    // Without any words the loop below would pass having checked nothing.
    ASSERT_FALSE(edges.Right.empty());
    // Millimetres to points: 20 / 25.4 * 72 is about 56.7, so on A4 a word may reach to about 539
    // points, with the half point allowed for rounding.
    const double margin = 20 / 25.4 * 72;
    for (double right : edges.Right) {
        EXPECT_LE(right, edges.Page_Width - margin + 0.5);
    }
}

TEST_F(HandoutWriteTest, ATableRowTooWideForThePageIsSetSmallerOnOneLine) {
    THandout handout = Long_Table(2);
    std::string wide;
    // Forty columns from 1000 to 1039, at six characters each, make a row of 240 characters.
    for (int column = 0; column < 40; ++column) {
        wide += "  " + std::to_string(1000 + column);
    }
    handout.Working.push_back(wide);
    const QString path = Path("wide.pdf");
    ASSERT_EQ(Write_Handout(handout, Saved_At, File(path, Pdf)), "");
    const Lines lines = Pdf_Text::Lines(path);
    // Finding the whole row as one line of the page shows that it was neither wrapped nor cut off.
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), Pdf_Text::Simplified(QString::fromStdString(wide))),
        lines.end());
    // Smaller than the rows that fit.
    const auto rows = Pdf_Text::Word_Lines(path);
    // Looks a row up by its first word: "1" is the first row of the table, which fits the page,
    // and "1000" is the wide one.
    const auto row_of = [&rows](const std::string &First) {
        return std::find_if(rows.begin(), rows.end(),
                            [&First](const auto &Line) { return Line.front().Text == First; });
    };
    const auto fitting = row_of("1"), too_wide = row_of("1000");
    ASSERT_NE(fitting, rows.end());
    ASSERT_NE(too_wide, rows.end());
    // The margin of half a point keeps a mere rounding difference from passing as smaller type.
    EXPECT_LT(Height(too_wide->front()), Height(fitting->front()) - 0.5);
    Expect_Within_Margin(path);
}

TEST_F(HandoutWriteTest, AProseLineTooWideForThePageWrapsAtItsSizeWithItsContinuationIndented) {
    THandout handout = Long_Table(2);
    const std::string prose =
        "A message as long as a window may write it, which reaches far beyond the margin of a "
        "page set in the text's own size, and goes on past a second line of the page as well, "
        "so that it needs a third line of its own to be read to its end.";
    handout.Lines.push_back(prose);
    // 120 digits without a space give no place to break between words, so the line can be wrapped
    // only inside the number.
    handout.Fields.push_back("Coded blocks: " + std::string(120, '7'));
    const QString path = Path("prose.pdf");
    ASSERT_EQ(Write_Handout(handout, Saved_At, File(path, Pdf)), "");
    const auto lines = Pdf_Text::Word_Lines(path);
    const auto starting = [&lines](const std::string &Start) {
        return std::find_if(lines.begin(), lines.end(),
                            [&Start](const auto &Line) { return Joined(Line).starts_with(Start); });
    };
    const auto field = starting("Message: 65");
    ASSERT_NE(field, lines.end());
    // A short field that needs no wrapping gives the body size against which the wrapped lines are
    // measured.
    const double body_height = Height(field->front());
    struct Case {
        const char *Name;
        std::string Text;
        std::size_t Least_Lines;
        bool Broken_In_A_Word;
    };
    const Case cases[] = {
        {"a message", prose, 3, false},
        {"a field of one long word", "Coded blocks: " + std::string(120, '7'), 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // Twelve characters, "A message as" and "Coded blocks", are enough to tell the two texts
        // from the other lines and short enough to stand on the first line before any break.
        const auto first = starting(c.Text.substr(0, 12));
        ASSERT_NE(first, lines.end());
        // The line and its continuation, read together, are the whole text.
        std::string text;
        auto line = first;
        // Lines are taken until as much text is gathered as the original holds. Afterwards line
        // points one past the last continuation, which gives the count and the end of the loop
        // over sizes.
        for (; line != lines.end() && text.size() < c.Text.size(); ++line) {
            if (!text.empty() && line != first) {
                text += ' ';
            }
            text += Joined(*line);
        }
        const auto count = static_cast<std::size_t>(line - first);
        ASSERT_GE(count, c.Least_Lines);
        // Joining the lines puts a space at every break, and one inside the number was not in the
        // original. Here both sides are compared without spaces; the prose breaks between words
        // and must match as it stands.
        if (c.Broken_In_A_Word) {
            // A word wider than the page breaks where it must.
            std::string letters = c.Text;
            std::erase(letters, ' ');
            std::erase(text, ' ');
            EXPECT_EQ(text, letters);
        } else {
            EXPECT_EQ(text, Pdf_Text::Simplified(QString::fromStdString(c.Text)));
        }
        // At the body size, each continuation indented alike.
        for (auto at = first; at != line; ++at) {
            for (const Pdf_Text::Word &word : *at) {
                EXPECT_NEAR(Height(word), body_height, 0.1) << word.Text;
            }
            if (at != first) {
                EXPECT_GT(at->front().Left, first->front().Left + 10) << Joined(*at);
                // The second line sets the indent for those after it. It is there to be read
                // because at least two lines were asserted above.
                EXPECT_NEAR(at->front().Left, std::next(first)->front().Left, 0.5) << Joined(*at);
            }
        }
    }
    Expect_Within_Margin(path);
}

TEST_F(HandoutWriteTest, AFailedWriteGivesTheReasonAndLeavesTheFileThatWasThere) {
    // A disk too small for the new file: writing past the size limit fails
    // as a full disk would.
    const QString path = Path("kept.txt");
    const std::string old = "the handout saved before\n";
    Put(path, old);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the program can report.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    rlimit small = limit;
    // Only the soft limit is lowered, so it can be raised again without privilege. The old file's
    // 25 bytes fit in 64, while the new text passes that before its table starts: title, moment,
    // empty line, field and message already take 65 bytes.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string text_reason = Write_Handout(Long_Table(20), Saved_At, File(path, Text));
    const std::string pdf_reason = Write_Handout(Long_Table(20), Saved_At, File(path, Pdf));
    // The limit holds for every file the process writes, so it is lifted before the checks, whose
    // reports may go to a file as well.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(text_reason, "File too large");
    EXPECT_EQ(pdf_reason, "File too large");
    EXPECT_EQ(Pdf_Text::File_Bytes(path), old);
    // Nothing is left behind beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).join(u' ').toStdString(), "kept.txt");
}

TEST_F(HandoutWriteTest, APathUnderProcCannotBeWritten) {
    const std::string old = Pdf_Text::File_Bytes(QStringLiteral("/proc/version"));
    // Were nothing read here, the comparison at the end would hold without showing that the file
    // was left alone.
    ASSERT_FALSE(old.empty());
    // One name that does not exist and one that does. Under /proc neither can be made or replaced
    // even by root, whom permission bits on an ordinary folder would not stop.
    for (const char *path : {"/proc/working.txt", "/proc/version"}) {
        EXPECT_NE(Write_Handout(Long_Table(2), Saved_At, File(QString::fromLatin1(path), Text)), "")
            << path;
    }
    EXPECT_EQ(Pdf_Text::File_Bytes(QStringLiteral("/proc/version")), old);
}

} // namespace

namespace {

TEST_F(HandoutWriteTest, ASectionFollowsTheWorkingUnderItsHeadingOnAPageOfItsOwn) {
    // The fifth part holds the sections, each a heading with its lines. This handout has neither
    // fields nor working, so the section follows the exercises directly.
    const THandout handout{"RSA Exercises",
                           {},
                           {"1. Compute 2^3 mod 5.", ""},
                           {},
                           {{"Answers", {"1. Answer: 3.", " k  bit"}}}};
    // Of the three empty lines before "Answers", one is the handout's own last line and two are
    // added to set the section apart. One more follows the heading.
    EXPECT_EQ(Handout_Lines(handout, Saved_At),
              (Lines{"RSA Exercises", Saved_At, "", "1. Compute 2^3 mod 5.", "", "", "", "Answers",
                     "", "1. Answer: 3.", " k  bit"}));
    const QString path = Path("sheet.pdf");
    ASSERT_EQ(Write_Handout(handout, Saved_At, File(path, Pdf)), "");
    // The text would fit on one page, so the second comes from the section and not from a lack of
    // room.
    EXPECT_EQ(Pdf_Text::Info(path, QStringLiteral("Pages")), QStringLiteral("2"));
    EXPECT_EQ(Pdf_Text::Lines(path, 1, 1),
              (Lines{"RSA Exercises", Saved_At, "1. Compute 2^3 mod 5.", "Page 1 of 2"}));
    EXPECT_EQ(Pdf_Text::Lines(path, 2, 2),
              (Lines{"Answers", "1. Answer: 3.", "k bit", "Page 2 of 2"}));
}

} // namespace

namespace {

TEST_F(HandoutWriteTest, APrinterGetsThePagesOfThePdfAndAFailingOneSaysWhy) {
    const THandout handout{"RSA Exercises",
                           {},
                           {"1. Compute 2^3 mod 5.", ""},
                           {},
                           {{"Answers", {"1. Answer: 3.", " k  bit"}}}};
    const QString printed = Path("printed.pdf");
    // A printer that writes a PDF needs no device, and its pages can be read back like those of a
    // saved handout.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    EXPECT_EQ(Print_Handout(printer, handout, Saved_At), "");
    const QString saved = Path("saved.pdf");
    ASSERT_EQ(Write_Handout(handout, Saved_At, File(saved, Pdf)), "");
    EXPECT_EQ(Pdf_Text::Info(printed, QStringLiteral("Pages")), QStringLiteral("2"));
    // The text is compared page by page with that of the saved PDF, so printing must break the
    // pages in the same places and number them alike.
    EXPECT_EQ(Pdf_Text::Lines(printed, 1, 1), Pdf_Text::Lines(saved, 1, 1));
    EXPECT_EQ(Pdf_Text::Lines(printed, 2, 2), Pdf_Text::Lines(saved, 2, 2));

    QPrinter nowhere(QPrinter::HighResolution);
    nowhere.setOutputFormat(QPrinter::PdfFormat);
    // The folder is never made, so the output cannot be opened. The reason must be the system's
    // own, and printing must not create the folder on the way.
    nowhere.setOutputFileName(Path("missing-folder/printed.pdf"));
    EXPECT_EQ(Print_Handout(nowhere, handout, Saved_At), "No such file or directory");
    EXPECT_FALSE(QFileInfo::exists(Path("missing-folder/printed.pdf")));
}

} // namespace
