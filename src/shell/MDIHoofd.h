// The main window: the parent of every overview and entry form.
#pragma once

#include <QMainWindow>

class QMdiArea;

class MDIHoofd : public QMainWindow {
    Q_OBJECT
public:
    MDIHoofd();
    QMdiArea* werkvlak() const { return werkvlak_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QMdiArea* werkvlak_;
};
