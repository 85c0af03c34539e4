#include "shell/about_box.h"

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
    setWindowTitle(QStringLiteral("关于"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);

    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setTextFormat(Qt::RichText);
    text->setOpenExternalLinks(false);
    text->setWordWrap(true);
    text->setText(
        QStringLiteral("<p><b>QUORIN 1.1版</b><br>VARNEK探索升级版</p>"
                       "<p>汉语词链探索与双拼练习。</p>"
                       "<p>词表数据取自 CC-CEDICT（CC BY-SA 4.0，MDBG 与 CC-CEDICT 贡献者），"
                       "并参考 jieba 词典（MIT）与字频、词频表；阅读文本为公有领域的古典作品。"
                       "详见数据目录中的 SOURCES.md。</p>"));

    auto* group = new QGroupBox(this);
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(icon);
    groupLayout->addWidget(text, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    setMinimumWidth(380);
}
