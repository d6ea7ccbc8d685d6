// The main window: the parent of every overview and entry form, with the
// program's menu tree and status bar.
//
// Every menu and menu item carries its item name as objectName ("mnuBestand"
// is a QMenu, "mnuAfsluiten" and each separator a QAction), so that start-up
// and the commands of other parts find them by name. Menu() gives the
// action of any item or menu by that name.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>

class QLabel;
class QMdiArea;
class QMenu;
class QWindow;
class Statusbalk;

class MDIHoofd : public QMainWindow {
    Q_OBJECT
public:
    MDIHoofd();

    QMdiArea* werkvlak() const { return werkvlak_; }

    // The action of a menu item or separator; for a menu ("mnuBestand",
    // "mnuImport") its menu action, whose visibility shows or hides it.
    // nullptr for a name the menu tree does not have.
    QAction* Menu(const QString& naam) const;
    // The menu or submenu itself; nullptr for an item or an unknown name.
    QMenu* Submenu(const QString& naam) const;

    // Panel 1 to 5 of StatusBar1: Insert, Num Lock, Caps Lock, date, time.
    QLabel* Paneel(int nummer) const;

    // The caption by the caption rule of the program (Init::Hoofdscherm_Bijschrift).
    void Bijschrift_Zetten();

public Q_SLOTS:
    // Bewerken: on the focused control of the active child window.
    void mnuKnippen_Click();
    void mnuKopieren_Click();
    void mnuPlakken_Click();

    // Venster: the four arrangements of the child windows.
    void mnuWCascade_Click();
    void mnuWTile_Click();
    void mnuWNaast_Click();
    void mnuWArrange_Click();

    void mnuPrinter_Click();
    void mnuAfsluiten_Click();
    void mnuInfo_Click();

    // The main window's size, place and maximised state from the per-user
    // settings store (maximised on the first run), and back into it; the
    // window keeps them when the user leaves the program.
    void Plaats_Herstellen();
    void Plaats_Bewaren();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void menusMaken();
    QMenu* hoofdmenu(const char* naam, const QString& bijschrift);
    QMenu* submenu(QMenu* ouder, const char* naam, const QString& bijschrift);
    QAction* item(QMenu* menu, const char* naam, const QString& bijschrift, bool zichtbaar = true);
    QAction* streep(QMenu* menu, const char* naam, bool zichtbaar = true);
    void zichtbaar(const char* naam, bool waarde);

    void laden();
    void splashTonen();
    void vensterlijstBijwerken();
    void focusVensterGewijzigd(QWindow* venster);
    QWidget* actieveBesturing() const;

    QMdiArea* werkvlak_;
    Statusbalk* StatusBar1;
    QHash<QString, QAction*> acties_;
    QHash<QString, QMenu*> menus_;
    QList<QAction*> vensterlijst_;
    // For the caption on activation: whether the window that had the focus
    // before was one of the program's forms, and whether the main window has
    // been activated before.
    bool vorigeWasFormulier_ = false;
    bool eerderGeactiveerd_ = false;
    // The exit question waits for its answer.
    bool afsluitvraagOpen_ = false;
};
