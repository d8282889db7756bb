#include "handout/Save_Working.h"

#include "app/Settings.h"

#include "vcl/Edit.h"
#include "vcl/Label.h"
#include "vcl/RadioButton.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <map>

#if defined(__GLIBC__)
#include <langinfo.h>
#endif

namespace {

const char *const Dialog_Title = "Save Working";

// Where the folder of the last file saved is kept between runs.
const char *const Folder_Key = "Handout/Folder";

// Millimetres of margin around every page.
constexpr qreal Margin_Mm = 20;
// The PDF's units per inch: fine enough that sizes and places need no
// rounding that shows.
constexpr int Resolution = 720;

QString Q(const std::string &Text) {
    return QString::fromStdString(Text);
}

std::string Join(const std::vector<std::string> &Lines) {
    std::string text;
    for (const std::string &line : Lines) {
        text += line;
        text += '\n';
    }
    return text;
}

std::string Accessible_Name(const TControl *Control) {
    return Control->Widget()->accessibleName().toStdString();
}

// A label's caption as the name of what follows it: without its colon.
std::string Group_Name(std::string Caption) {
    while (!Caption.empty() && (Caption.back() == ':' || Caption.back() == ' ')) {
        Caption.pop_back();
    }
    return Caption;
}

// The field line of a control in the tab order, or an empty text where it
// has none (a button, an empty field, a choice not made). A chosen radio
// button is its group's value, under the name of the label before the group
// (Group, empty where there is none).
std::string Field_Line(const TControl *Control, const std::string &Group) {
    const std::string name = Accessible_Name(Control);
    if (name.empty() || !Control->Visible()) {
        return {};
    }
    if (const auto *edit = dynamic_cast<const TEdit *>(Control)) {
        const std::string text = edit->Text();
        return text.empty() ? std::string() : name + ": " + text;
    }
    if (const auto *radio = dynamic_cast<const TRadioButton *>(Control)) {
        if (!radio->Checked()) {
            return {};
        }
        return Group.empty() ? name : Group + ": " + name;
    }
    return {};
}

// Icons and types from the names alone. Qt's own provider asks the MIME
// database about each file the dialog lists, which reads the file's first
// bytes: a file such as /proc/kmsg then blocks the dialog, and the program,
// for good. The dialog asks from a thread of its own, so the icons are made
// beforehand, on the window's thread.
class Name_Icon_Provider : public QAbstractFileIconProvider {
public:
    Name_Icon_Provider() {
        const QStyle *style = QApplication::style();
        icons_ = {style->standardIcon(QStyle::SP_ComputerIcon),
                  style->standardIcon(QStyle::SP_DesktopIcon),
                  style->standardIcon(QStyle::SP_TrashIcon),
                  style->standardIcon(QStyle::SP_DriveNetIcon),
                  style->standardIcon(QStyle::SP_DriveHDIcon),
                  style->standardIcon(QStyle::SP_DirIcon),
                  style->standardIcon(QStyle::SP_FileIcon)};
    }

    QIcon icon(IconType Type) const override {
        const auto index = static_cast<std::size_t>(Type);
        return index < icons_.size() ? icons_[index] : icons_.back();
    }

    QIcon icon(const QFileInfo &Info) const override {
        if (Info.isRoot()) {
            return icon(Drive);
        }
        return icon(Info.isDir() ? Folder : File);
    }

    QString type(const QFileInfo &Info) const override {
        if (Info.isRoot()) {
            return QStringLiteral("Drive");
        }
        if (Info.isDir()) {
            return QStringLiteral("Folder");
        }
        const QMimeType by_name =
            names_.mimeTypeForFile(Info.fileName(), QMimeDatabase::MatchExtension);
        if (by_name.isDefault()) {
            return QStringLiteral("File");
        }
        return by_name.comment().isEmpty() ? by_name.name() : by_name.comment();
    }

private:
    // In the order of IconType, File last.
    std::vector<QIcon> icons_;
    QMimeDatabase names_;
};

// The paper that the locale prints on: the C library's paper size where a
// locale of its own sets it, else the paper of the locale Qt reads.
QPageSize Locale_Paper() {
#if defined(__GLIBC__)
    const std::string paper_locale =
        std::setlocale(LC_PAPER, nullptr) != nullptr ? std::setlocale(LC_PAPER, nullptr) : "C";
    if (paper_locale != "C" && paper_locale != "POSIX" && !paper_locale.starts_with("C.")) {
        // glibc hands these numbers (millimetres) back in place of a text.
        const auto width =
            static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
        const auto height =
            static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
        return QPageSize(width == 216 && height == 279 ? QPageSize::Letter : QPageSize::A4);
    }
#endif
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

QFont Face(const char *Family, QFont::StyleHint Hint, qreal Points, bool Bold = false) {
    QFont font(QString::fromLatin1(Family));
    font.setStyleHint(Hint);
    font.setFixedPitch(Hint == QFont::TypeWriter);
    font.setPointSizeF(Points);
    font.setBold(Bold);
    return font;
}

// One line of a page: where it starts and where its baseline is, its text
// and its font.
struct Placed_Line {
    qreal Left;
    qreal Baseline;
    QString Text;
    QFont Font;
};

// A line of the handout as it is set: prose wraps, a table row does not;
// a line may start a new page.
struct Set_Line {
    QString Text;
    QFont Font;
    bool Row;
    bool New_Page = false;
};

// Prose broken into lines of Width at its own size, between words where it
// can; every line after the first is indented by Indent.
std::vector<QString> Wrapped(const QString &Text, const QFont &Font, qreal Width, qreal Indent,
                             QPaintDevice *Device) {
    QTextLayout layout(Text, Font, Device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<QString> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lines.empty() ? Width : Width - Indent);
        lines.push_back(Text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    if (lines.empty()) {
        lines.emplace_back();
    }
    return lines;
}

// The font in which a table row fits Width: Font itself, or a smaller size
// of it, since a row split in two would lose its columns.
QFont Fitting(QFont Font, const QString &Text, qreal Width, QPaintDevice *Device) {
    qreal advance = QFontMetricsF(Font, Device).horizontalAdvance(Text);
    while (advance > Width && Font.pointSizeF() > 0.5) {
        Font.setPointSizeF(Font.pointSizeF() * Width / advance * 0.98);
        advance = QFontMetricsF(Font, Device).horizontalAdvance(Text);
    }
    return Font;
}

// Lays Lines out on pages of Width by Height, spaced by their fonts' line
// heights, never wider than the page: a table row whole on one line, prose
// wrapped with its continuation indented, and each on one page where it fits
// on one.
std::vector<std::vector<Placed_Line>> Paginate(const std::vector<Set_Line> &Lines, qreal Width,
                                               qreal Height, QPaintDevice *Device) {
    std::vector<std::vector<Placed_Line>> pages(1);
    qreal top = 0;
    for (const Set_Line &line : Lines) {
        const QFontMetricsF metrics(line.Font, Device);
        const qreal height = metrics.lineSpacing();
        const qreal indent = 2 * metrics.horizontalAdvance(QLatin1Char('M'));
        const std::vector<QString> parts =
            line.Row ? std::vector<QString>{line.Text}
                     : Wrapped(line.Text, line.Font, Width, indent, Device);
        const qreal block = height * static_cast<qreal>(parts.size());
        if ((line.New_Page || (top + block > Height && block <= Height)) && top > 0) {
            pages.emplace_back();
            top = 0;
        }
        for (std::size_t part = 0; part < parts.size(); ++part) {
            if (top + height > Height && top > 0) {
                pages.emplace_back();
                top = 0;
            }
            const QFont font =
                line.Row ? Fitting(line.Font, parts[part], Width, Device) : line.Font;
            pages.back().push_back(
                {part == 0 ? 0 : indent, top + metrics.ascent(), parts[part], font});
            top += height;
        }
    }
    return pages;
}

} // namespace

THandout Read_Handout(const TForm *Form, const TMemo *Working) {
    THandout handout;
    handout.Title = Form->Caption();
    std::vector<const TControl *> stops;
    // The name of each radio button's group: the caption of the label made
    // just before the group's first button (buttons may stand between).
    std::map<const TControl *, std::string> groups;
    std::string last_caption;
    std::string group;
    bool in_group = false;
    for (int index = 0; index < Form->ComponentCount(); ++index) {
        const auto *control = dynamic_cast<const TControl *>(Form->Components(index));
        if (control == nullptr || control == Working) {
            continue;
        }
        if (control->TabOrder() >= 0) {
            stops.push_back(control);
        }
        const auto *label = dynamic_cast<const TLabel *>(control);
        if (label != nullptr && label->MessageLine() && label->Visible() &&
            !label->Caption().empty()) {
            handout.Lines.push_back(label->Caption());
        }
        if (label != nullptr && !label->MessageLine()) {
            last_caption = label->Caption();
        }
        // A label before a field names that field, not a group after it.
        if (dynamic_cast<const TEdit *>(control) != nullptr) {
            last_caption.clear();
        }
        const bool radio = dynamic_cast<const TRadioButton *>(control) != nullptr;
        if (radio && !in_group) {
            group = Group_Name(last_caption);
        }
        if (radio) {
            groups[control] = group;
        }
        in_group = radio;
    }
    std::stable_sort(stops.begin(), stops.end(), [](const TControl *a, const TControl *b) {
        return a->TabOrder() < b->TabOrder();
    });
    for (const TControl *control : stops) {
        const auto found = groups.find(control);
        std::string line = Field_Line(control, found != groups.end() ? found->second : "");
        if (!line.empty()) {
            handout.Fields.push_back(std::move(line));
        }
    }
    handout.Working = Working->Lines();
    return handout;
}

std::string Kept_Handout_Folder() {
    const std::unique_ptr<QSettings> settings = User_Settings();
    if (settings->status() != QSettings::NoError) {
        return {};
    }
    const QVariant value = settings->value(QString::fromLatin1(Folder_Key));
    // Only a folder named in full, as the program writes it, counts.
    if (value.typeId() != QMetaType::QString || !QDir::isAbsolutePath(value.toString())) {
        return {};
    }
    return value.toString().toStdString();
}

void Keep_Handout_Folder(const std::string &Folder) {
    const std::unique_ptr<QSettings> settings = User_Settings();
    settings->setValue(QString::fromLatin1(Folder_Key), Q(Folder));
    settings->sync();
}

std::string Handout_Start_Folder(const std::string &Last, const std::string &Documents,
                                 const std::string &Home) {
    if (!Last.empty() && QFileInfo(Q(Last)).isDir()) {
        return Last;
    }
    if (!Documents.empty() && QFileInfo(Q(Documents)).isDir()) {
        return Documents;
    }
    return Home;
}

std::string Handout_Pdf(const THandout &Handout, const std::string &Saved_At) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(Resolution);
        writer.setTitle(Q(Handout.Title));
        writer.setCreator(QCoreApplication::applicationName());
        writer.setPageLayout(QPageLayout(Locale_Paper(), QPageLayout::Portrait,
                                         QMarginsF(Margin_Mm, Margin_Mm, Margin_Mm, Margin_Mm),
                                         QPageLayout::Millimeter));

        // The title and the fields in the windows' face, the working in a
        // fixed pitch so that its tables keep their columns.
        const QFont title_font = Face("Liberation Sans", QFont::SansSerif, 14, true);
        const QFont text_font = Face("Liberation Sans", QFont::SansSerif, 10);
        const QFont table_font = Face("Liberation Mono", QFont::TypeWriter, 9);
        const QFont footer_font = Face("Liberation Sans", QFont::SansSerif, 8);

        THandout before_sections = Handout;
        before_sections.Sections.clear();
        const std::vector<std::string> lines = Handout_Lines(before_sections, Saved_At);
        const std::size_t working_from = lines.size() - Handout.Working.size();
        std::vector<Set_Line> set_lines;
        set_lines.reserve(lines.size());
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const bool row = index >= working_from;
            const QFont &font = index == 0 ? title_font : row ? table_font : text_font;
            set_lines.push_back({Q(lines[index]), font, row});
        }
        // Each section on a page of its own, headed as the handout is.
        for (const THandout::Section &section : Handout.Sections) {
            set_lines.push_back({Q(section.Heading), title_font, false, true});
            set_lines.push_back({QString(), text_font, false});
            for (const std::string &line : section.Lines) {
                set_lines.push_back({Q(line), table_font, true});
            }
        }

        const qreal width = writer.width();
        const QFontMetricsF footer(footer_font, &writer);
        const qreal body_height = writer.height() - 2 * footer.lineSpacing();
        const auto pages = Paginate(set_lines, width, body_height, &writer);

        QPainter painter(&writer);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            if (page > 0) {
                writer.newPage();
            }
            for (const Placed_Line &line : pages[page]) {
                painter.setFont(line.Font);
                painter.drawText(QPointF(line.Left, line.Baseline), line.Text);
            }
            painter.setFont(footer_font);
            const QString number = QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages.size());
            painter.drawText(QPointF((width - footer.horizontalAdvance(number)) / 2,
                                     writer.height() - footer.descent()),
                             number);
        }
    }
    return bytes.toStdString();
}

std::string Write_Handout(const THandout &Handout, const std::string &Saved_At,
                          const THandout_File &File) {
    const std::string contents = File.Kind == THandout_Kind::Pdf
                                     ? Handout_Pdf(Handout, Saved_At)
                                     : Join(Handout_Lines(Handout, Saved_At));
    // The old file is replaced only once the new one is complete. Written
    // unbuffered: a write that fails while Qt flushes its buffer on commit
    // would go unnoticed, and a short file would replace a whole one.
    QSaveFile file(Q(File.Path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString().toStdString();
    }
    // A write cut short (a full disk) is tried again for the rest, which
    // then fails with the system's reason.
    const char *rest = contents.data();
    qint64 left = static_cast<qint64>(contents.size());
    while (left > 0) {
        const qint64 written = file.write(rest, left);
        if (written <= 0) {
            std::string reason = file.errorString().toStdString();
            file.cancelWriting();
            return reason;
        }
        rest += written;
        left -= written;
    }
    if (!file.commit()) {
        return file.errorString().toStdString();
    }
    return {};
}

void Save_Working(TForm *Form, const TMemo *Working, const std::string &Proposed_Name) {
    Save_Handout(
        Form, [Form, Working] { return Read_Handout(Form, Working); }, Proposed_Name);
}

void Save_Handout(TForm *Form, const std::function<THandout()> &Make,
                  const std::string &Proposed_Name) {
    const QString text_filter = QString::fromLatin1(Handout_Text_Filter);
    const QString pdf_filter = QString::fromLatin1(Handout_Pdf_Filter);
    const std::string documents =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    const std::string folder =
        Handout_Start_Folder(Kept_Handout_Folder(), documents, QDir::homePath().toStdString());

    // Qt's own dialog, the same on every desktop, asks before it replaces a
    // file. Its icons outlive it: its model asks for them until it goes.
    Name_Icon_Provider icons;
    QFileDialog dialog(Form->Widget(), QString::fromLatin1(Dialog_Title), Q(folder));
    dialog.setObjectName(QStringLiteral("Save_Working_Dialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({text_filter, pdf_filter});
    // A name typed without an extension takes the chosen type's.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, pdf_filter](const QString &Filter) {
                         dialog.setDefaultSuffix(Filter == pdf_filter ? QStringLiteral("pdf")
                                                                      : QStringLiteral("txt"));
                     });
    dialog.selectFile(Q(Proposed_Name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const THandout_Kind chosen_type =
        dialog.selectedNameFilter() == pdf_filter ? THandout_Kind::Pdf : THandout_Kind::Text;
    const QString chosen = dialog.selectedFiles().constFirst();
    const THandout_File file = Handout_File(chosen.toStdString(), chosen_type);
    const QString path = Q(file.Path);
    // The dialog asked of the name it was given; a name with another
    // extension has had one added, and that file is asked of here, as Qt does.
    if (path != chosen && QFileInfo::exists(path)) {
        const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                     .arg(QFileInfo(path).fileName());
        if (QMessageBox::warning(Form->Widget(), QString::fromLatin1(Dialog_Title), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) != QMessageBox::Yes) {
            return;
        }
    }
    const std::string saved_at = QDateTime::currentDateTime()
                                     .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"))
                                     .toStdString();
    const std::string reason = Write_Handout(Make(), saved_at, file);
    if (reason.empty()) {
        // The next dialog starts where this file went, in this run and the
        // next.
        Keep_Handout_Folder(QFileInfo(path).absolutePath().toStdString());
    } else {
        QMessageBox::warning(Form->Widget(), QString::fromLatin1(Dialog_Title),
                             QStringLiteral("Could not save %1: %2.")
                                 .arg(QDir::toNativeSeparators(path), Q(reason)));
    }
}
