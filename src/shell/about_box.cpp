/*
 * Builds the whole dialog in its constructor: an icon beside a rich text in a group box, and below
 * them one button whose click accepts, and so closes, the dialog.
 */
#include "shell/about_box.h"

#include <quorin_version.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAboutBox::CAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(tr("关于"));
    setModal(true);

    auto* icon = new QLabel(this);
    // Taken from the application's window icon as it is now, so that must be set before the box is
    // made; with none set the label stays blank.
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);

    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setTextFormat(Qt::RichText);
    text->setOpenExternalLinks(false);
    text->setWordWrap(true);
    // The version goes in after translation, so a translated text must keep its %1.
    text->setText(
        tr("<p><b>QUORIN %1版</b><br>VARNEK探索升级版</p>"
           "<p>汉语词链探索与双拼练习。</p>"
           "<p>随附词表生成自开放数据：CC-CEDICT（CC BY-SA 4.0，MDBG 与 CC-CEDICT 贡献者）、"
           "Unicode Unihan 读音（Unicode 许可）、WordNet 3.0（WordNet 许可）、jieba 词典与 "
           "pinyin-pro（MIT）、俊达字频表。词表按 CC BY-SA 4.0 发布；阅读文本为公有领域作品。"
           "笔顺数据 BiShun.DAT 取自 Make Me a Hanzi（经 hanzi-writer-data），源于文鼎科技的字体，"
           "按文鼎公众授权书（Arphic Public License，见 ARPHICPL.TXT）发布。"
           "来源与许可的全文见数据目录中的 SOURCES.md。</p>")
            .arg(QString::fromLatin1(kQuorinVersion)));

    auto* group = new QGroupBox(this);
    // Adding the labels to this layout makes the group their parent instead of the dialog.
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(icon);
    groupLayout->addWidget(text, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    // Keeps the word-wrapped text from being squeezed into a tall, narrow column.
    setMinimumWidth(380);
}
