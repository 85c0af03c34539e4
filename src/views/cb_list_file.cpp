/*
 * Loads one of the research tables into a list and shows the reason in the empty list when that
 * fails. A menu command is matched to a file name, and LoadResearchFile turns the name into a
 * path, reads the file and replaces the rows. The status text ties loading to painting:
 * SetStatusText keeps it, asks for a repaint and signals it, and paintEvent draws it only while
 * there are no rows.
 */
#include "views/cb_list_file.h"

#include "commands/command_table.h"
#include "platform/paths.h"
#include "rules/list_columns.h"
#include "rules/research_file.h"

#include <QPainter>

namespace {

// The research tables of the popup menu and their files below "Paraphrase/".
struct ResearchCommand {
    int id;
    const char* file;
};
constexpr ResearchCommand kResearchCommands[] = {
    {cmd::research::kAnimals, "dongwu.dat"},
    {cmd::research::kPlants, "zhiwu.dat"},
    {cmd::research::kChemistry, "huaxue.dat"},
    {cmd::research::kElements, "yuansu.dat"},
};

} // namespace

CCBListFile::CCBListFile(QWidget* parent) : CListViewEx(menu::kResearchList, parent) {
    setObjectName(QStringLiteral("researchList"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetColumns(WordListLayout());
    SetRows("");
}

bool CCBListFile::LoadResearchFile(const CStr& name) {
    CStr relative("Paraphrase/");
    relative.Append(name);
    const std::string path = platform::DataPath(relative.View());
    // The file is read into rows of its own, so whatever a failed read leaves in them never
    // reaches the view.
    CListRows rows;
    if (!ReadResearchFile(path, rows)) {
        // The old rows go as they would for any load; the columns stay, and the empty table
        // says why.
        SetRows("");
        SetStatusText(tr("无法打开文件 %1").arg(QString::fromStdString(path)));
        return false;
    }
    Fill(std::move(rows));
    // This signals statusChanged with an empty text too, so a listener can drop the message of an
    // earlier failure.
    SetStatusText(QString());
    return true;
}

void CCBListFile::SetStatusText(const QString& text) {
    statusText_ = text;
    viewport()->update();
    Q_EMIT statusChanged(text);
}

void CCBListFile::paintEvent(QPaintEvent* event) {
    CListViewEx::paintEvent(event);
    if (statusText_.isEmpty() || RowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const int margin = fontMetrics().height() / 2;
    painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, statusText_);
}

bool CCBListFile::OnCommand(int id) {
    for (const ResearchCommand& command : kResearchCommands) {
        if (command.id == id) {
            // The command counts as handled even when the load fails: the view itself shows the
            // failure, and the base class is not asked about the id.
            LoadResearchFile(command.file);
            return true;
        }
    }
    return CListViewEx::OnCommand(id);
}
