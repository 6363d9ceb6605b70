#include "ui/unit4.h"

#include "assets/pictures/places.h"
#include "ui/handler_entry.h"
#include "ui/high_score_rows.h"
#include "ui/look.h"
#include "ui/screen_reader_keys.h"
#include "ui_unit4.h"

#include <QShowEvent>

TForm4::TForm4(QWidget* parent) : CardWindow(parent, OnTop::No), ui(std::make_unique<Ui::TForm4>())
{
    ui->setupUi(this);
    setFixedSize(316, 249);
    ui->OK->setGeometry(art::kFameOkPlace);
    // clang-format off
    SetColours(ui->ListView1, {
        {QPalette::Base, Qt::black},
        {QPalette::Window, Qt::black},
        {QPalette::Text, Qt::yellow},
        {QPalette::Highlight, QColor(0, 0, 128)},
        {QPalette::HighlightedText, Qt::white},
    });
    // clang-format on
    ui->ListView1->setFont(BoldPixelFont(QStringLiteral("DejaVu Sans"), 11));
    // The list lies a pixel over the panel's bevel on the left and two on the
    // right; its rows keep to the panel's black inside, 28 to 285.
    ui->ListView1->SetSideMargins(1, 2);
    ui->ListView1->setColumnWidth(0, 180);
    ui->ListView1->setColumnWidth(1, 80);
    ConnectPressAndRelease(ui->OK, this, &TForm4::MenuMouseDown, &TForm4::MenuMouseUp);
}

TForm4::~TForm4() = default;

QTreeWidget* TForm4::ListView1() const { return ui->ListView1; }
PictureControl* TForm4::OK() const { return ui->OK; }

void TForm4::showEvent(QShowEvent* event)
{
    CardWindow::showEvent(event);
    // A window restored by the window system keeps its rows and selection.
    if (!event->spontaneous())
        RunHandler([&] {
            FormActivate();
            RepeatWordsOn(ui->ListView1);
        });
}

void TForm4::FormActivate()
{
    QTreeWidget* list = ui->ListView1;
    list->clear();
    for (const HighScoreRow& row : HighScoreRows(table_)) {
        auto* item = new QTreeWidgetItem(list, QStringList{row.name, row.score});
        item->setData(0, Qt::AccessibleTextRole, row.spoken);
    }
}

void TForm4::MenuMouseDown(PictureControl* sender)
{
    RunHandler([&] { sender->setPictureShown(false); });
}

void TForm4::MenuMouseUp(PictureControl* sender)
{
    RunHandler([&] {
        // Put back before closing, so the button is visible at the next showing.
        sender->setPictureShown(true);
        Close();
    });
}

void TForm4::FormKeyUp(int key)
{
    if (ReaderActive() && (key == Qt::Key_Escape || IsEnterKey(key)))
        Close();
}

QWidget* TForm4::FirstControl() const
{
    return ui->ListView1;
}
