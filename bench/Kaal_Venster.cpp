// The floor of the first start measured as a process: a bare Qt window of
// the size of the new-administration form, which writes "eerste beeld" once
// it has been painted and ends there, as the program does with
// TALLO_EERSTE_BEELD set.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class Venster final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (gezien_)
            return;
        gezien_ = true;
        QTimer::singleShot(0, [] {
            std::fputs("eerste beeld\n", stdout);
            std::fflush(stdout);
            std::_Exit(0);
        });
    }

private:
    bool gezien_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Venster venster;
    venster.resize(640, 480);
    venster.show();
    return QApplication::exec();
}
