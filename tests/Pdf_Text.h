// What the tests read back from a saved handout: a file's bytes, and a PDF's
// text, page count, word boxes and lines of words as poppler's tools see
// them.
#pragma once

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Pdf_Text {

inline std::string File_Bytes(const QString &Path) {
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().toStdString();
}

// The standard output of a tool, or an empty text where it failed.
inline QString Run(const QString &Tool, const QStringList &Arguments) {
    QProcess process;
    process.start(Tool, Arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A line with its runs of white space made one space and its ends trimmed:
// how a PDF's text compares with the lines it was set from.
inline std::string Simplified(const QString &Line) {
    return Line.simplified().toStdString();
}

// The non-empty lines of the text of the PDF's pages From to To (all pages
// when both are 0), simplified.
inline std::vector<std::string> Lines(const QString &Path, int From = 0, int To = 0) {
    QStringList arguments = {QStringLiteral("-layout")};
    if (From > 0) {
        arguments << QStringLiteral("-f") << QString::number(From) << QStringLiteral("-l")
                  << QString::number(To);
    }
    arguments << Path << QStringLiteral("-");
    std::vector<std::string> lines;
    for (const QString &line : Run(QStringLiteral("pdftotext"), arguments).split(u'\n')) {
        if (!line.trimmed().isEmpty()) {
            lines.push_back(Simplified(line));
        }
    }
    return lines;
}

// A value that pdfinfo prints, such as "Pages" or "Page size".
inline QString Info(const QString &Path, const QString &Key) {
    const QString info = Run(QStringLiteral("pdfinfo"), {Path});
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(Key),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

// The right edges of the PDF's words, in points, and the pages' width.
struct Word_Edges {
    double Page_Width = 0;
    std::vector<double> Right;
};

inline Word_Edges Right_Edges(const QString &Path) {
    const QString boxes =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), Path, QStringLiteral("-")});
    Word_Edges edges;
    edges.Page_Width = QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\""))
                           .match(boxes)
                           .captured(1)
                           .toDouble();
    const QRegularExpression word(QStringLiteral("<word [^>]*xMax=\"([0-9.]+)\""));
    for (auto match = word.globalMatch(boxes); match.hasNext();) {
        edges.Right.push_back(match.next().captured(1).toDouble());
    }
    return edges;
}

// A word of a PDF as poppler places it, in points from the page's top left.
struct Word {
    int Page = 0;
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    std::string Text;
};

// The PDF's words in the order poppler reads them, page by page.
inline std::vector<Word> Words(const QString &Path) {
    const QString boxes =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), Path, QStringLiteral("-")});
    const QRegularExpression item(
        QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    int page = 0;
    for (auto match = item.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        QString text = found.captured(5);
        // The few entities that poppler writes, the ampersand's last.
        text.replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.push_back({page, found.captured(1).toDouble(), found.captured(2).toDouble(),
                         found.captured(3).toDouble(), found.captured(4).toDouble(),
                         text.toStdString()});
    }
    return words;
}

// The words grouped into the lines they stand on: words of one page whose
// boxes share their bottom edge, left to right; lines top to bottom.
inline std::vector<std::vector<Word>> Word_Lines(const QString &Path) {
    std::vector<std::vector<Word>> lines;
    for (const Word &word : Words(Path)) {
        auto line = std::find_if(lines.begin(), lines.end(), [&word](const std::vector<Word> &l) {
            return l.front().Page == word.Page && std::abs(l.front().Bottom - word.Bottom) < 0.5;
        });
        if (line == lines.end()) {
            lines.push_back({word});
        } else {
            line->push_back(word);
        }
    }
    for (std::vector<Word> &line : lines) {
        std::sort(line.begin(), line.end(),
                  [](const Word &a, const Word &b) { return a.Left < b.Left; });
    }
    std::sort(lines.begin(), lines.end(),
              [](const std::vector<Word> &a, const std::vector<Word> &b) {
                  return a.front().Page != b.front().Page ? a.front().Page < b.front().Page
                                                          : a.front().Bottom < b.front().Bottom;
              });
    return lines;
}

} // namespace Pdf_Text
