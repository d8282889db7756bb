// What the tests read back from a saved handout: a file's bytes, and a PDF's
// text, page count and word boxes as poppler's tools see them.
#pragma once

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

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

} // namespace Pdf_Text
