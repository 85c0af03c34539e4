#pragma once

// The about box "关于": the product name with its edition, the data's sources and licences,
// and the button "确定".

#include <QDialog>

class CAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit CAboutBox(QWidget* parent = nullptr);
};
