#include "platform/Formulier.h"

#include "platform/Grid.h"
#include "platform/Melding.h"
#include "platform/Schermruimte.h"
#include "platform/Twips.h"
#include "platform/Vensters.h"
#include "platform/controls/Toegangstoetsen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QTimer>

#include <QCloseEvent>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

QMdiArea* Werkvlak()
{
    QWidget* hoofd = Vensters::Zoeken(QStringLiteral("MDIHoofd"));
    return hoofd ? hoofd->findChild<QMdiArea*>() : nullptr;
}

// The child window that was last activated in each working area, by the
// program or by the user. A window that is activated again (after a message
// box, or when the main window comes back to the front) is no news.
QHash<const QMdiArea*, QPointer<QMdiSubWindow>>& Laatst_Geactiveerd()
{
    static QHash<const QMdiArea*, QPointer<QMdiSubWindow>> lijst;
    return lijst;
}

// Counts the windows the program has shown: a focus move put off until the
// handler at hand has returned is dropped when another window was shown
// meanwhile.
int Getoond = 0;

// The focus widget that asked for a window to open, if it lies outside that
// window: the place the focus goes back to when the window closes.
QWidget* Vrager(const QWidget* venster)
{
    QWidget* focus = QApplication::focusWidget();
    // Just after a question in a message box no window is active yet: the
    // field is the one that holds the focus within the active child window
    // of the main window, or within the active window.
    if (!focus) {
        if (QMdiArea* werkvlak = Werkvlak(); werkvlak && werkvlak->activeSubWindow())
            focus = werkvlak->activeSubWindow()->focusWidget();
        else if (QWidget* actief = QApplication::activeWindow())
            focus = actief->focusWidget();
    }
    return focus && focus != venster && !venster->isAncestorOf(focus) ? focus : nullptr;
}

// The frame a widget belongs to: its child window within the main window,
// or else its window.
const QWidget* Rand_Van(const QWidget* w)
{
    for (const QWidget* ouder = w; ouder; ouder = ouder->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(ouder) || ouder->isWindow())
            return ouder;
    }
    return nullptr;
}

// Makes the field's window (its child window within the main window, or its
// window of its own) the active one and puts the focus in the field. With
// alleenElders, only when the focus is not in that window already (its own
// handling may have moved it on to the next field).
void Focus_Terug(QWidget* veld, bool alleenElders = false)
{
    if (!veld || !veld->isVisible())
        return;
    if (alleenElders) {
        const QWidget* focus = QApplication::focusWidget();
        if (focus && Rand_Van(focus) == Rand_Van(veld))
            return;
    }
    for (QWidget* w = veld->parentWidget(); w; w = w->parentWidget()) {
        if (auto* kind = qobject_cast<QMdiSubWindow*>(w)) {
            if (QMdiArea* werkvlak = kind->mdiArea(); werkvlak && werkvlak->activeSubWindow() != kind)
                werkvlak->setActiveSubWindow(kind);
            break;
        }
        if (w->isWindow())
            break;
    }
    if (QWidget* venster = veld->window(); !venster->isActiveWindow())
        venster->activateWindow();
    veld->setFocus(Qt::OtherFocusReason);
}

// The focus into a window that has just been opened, unless it holds it.
void Focus_Naar(QWidget* venster)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == venster || venster->isAncestorOf(focus)))
        return;
    QWidget* doel = venster->focusWidget();
    if (!doel) {
        // The first field in the tab order that takes the focus.
        for (QWidget* w = venster->nextInFocusChain(); w && w != venster; w = w->nextInFocusChain())
            if (venster->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(venster) &&
                (w->focusPolicy() & Qt::TabFocus)) {
                doel = w;
                break;
            }
    }
    if (doel)
        doel->setFocus(Qt::OtherFocusReason);
}

// A child window opens as large as its grid asks (every column whole, the
// rows it has read), as far as the working area has room.
void Naar_Inhoud(QMdiSubWindow* kind, QWidget* vorm)
{
    if (kind->isMaximized() || kind->isMinimized())
        return;
    if (QLayout* indeling = vorm->layout())
        indeling->activate();
    QSize groei(0, 0);
    for (const Grid* grid : vorm->findChildren<Grid*>()) {
        if (grid->isVisibleTo(vorm))
            groei = groei.expandedTo(grid->Benodigde_Grootte() - grid->size());
    }
    if (groei.isNull())
        return;
    kind->resize(kind->size() + groei);
    Schermruimte::Inpassen(kind);
}

}  // namespace

// ---- Formulier ---------------------------------------------------------------

Formulier::Formulier(Weergave weergave) : weergave_(weergave)
{
    Toegangstoetsen::Inschakelen();
}

QString Formulier::Tag() const { return Vensters::Veld(this, "Tag"); }
void Formulier::Zet_Tag(const QString& tag) { Vensters::Zetten(this, "Tag", tag); }
QString Formulier::Veld(const char* naam) const { return Vensters::Veld(this, naam); }
void Formulier::Zetten(const char* naam, const QString& waarde) { Vensters::Zetten(this, naam, waarde); }

QMdiSubWindow* Formulier::Kindvenster() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

QWidget* Formulier::Rand()
{
    if (QMdiSubWindow* kind = Kindvenster())
        return kind;
    return this;
}

void Formulier::Tonen()
{
    // Opened from a field of another window (an offer to add what that
    // field misses, a print button): the focus goes back there on closing.
    if (QWidget* vrager = Vrager(this))
        terug_ = vrager;
    const int getoond = ++Getoond;
    QMdiArea* werkvlak = Werkvlak();
    QMdiSubWindow* nieuw = nullptr;
    if (weergave_ == Weergave::Kind && werkvlak) {
        QMdiSubWindow* kind = Kindvenster();
        if (!kind) {
            // Once per working area: the user bringing another child window
            // forward activates that form.
            if (!werkvlak->property("_formulieren").toBool()) {
                werkvlak->setProperty("_formulieren", true);
                connect(werkvlak, &QMdiArea::subWindowActivated, werkvlak, [werkvlak](QMdiSubWindow* geactiveerd) {
                    QPointer<QMdiSubWindow>& laatste = Laatst_Geactiveerd()[werkvlak];
                    if (!geactiveerd || geactiveerd == laatste)
                        return;
                    laatste = geactiveerd;
                    if (auto* vorm = qobject_cast<Formulier*>(geactiveerd->widget()))
                        vorm->Activeren();
                });
            }
            kind = werkvlak->addSubWindow(this);
            kind->setAttribute(Qt::WA_DeleteOnClose);
            if (grootte_.isValid())
                kind->resize(grootte_);
            nieuw = kind;
        }
        Laatst_Geactiveerd()[werkvlak] = kind;
        kind->show();
        kind->raise();
        werkvlak->setActiveSubWindow(kind);
    } else {
        QWidget* hoofd = Vensters::Zoeken(QStringLiteral("MDIHoofd"));
        if (hoofd && hoofd != this && parentWidget() != hoofd) {
            // Owned by the main window as its dialog: the window manager
            // keeps it in front of it.
            setParent(hoofd, (windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        }
        setAttribute(Qt::WA_DeleteOnClose);
        show();
        raise();
        activateWindow();
    }
    Activeren();
    // Filled by its activation, a new child window takes the size its grid
    // asks.
    if (nieuw)
        Naar_Inhoud(nieuw, this);
    Focus_Naar(this);
    // The handler that opened the window may still put the focus back in
    // its own field before it returns, and another window may refresh
    // itself and take the focus in what follows: the new window comes to
    // the front again once they have.
    QTimer::singleShot(0, this, [this, getoond] {
        if (getoond == Getoond)
            Naar_Voren();
    });
}

void Formulier::Naar_Voren()
{
    // A modal window that the program showed meanwhile keeps the front.
    if (!isVisible() || QApplication::activeModalWidget())
        return;
    if (QMdiSubWindow* kind = Kindvenster()) {
        if (QMdiArea* werkvlak = kind->mdiArea(); werkvlak && werkvlak->activeSubWindow() != kind) {
            // No news for the form: it was shown just now.
            Laatst_Geactiveerd()[werkvlak] = kind;
            werkvlak->setActiveSubWindow(kind);
        }
    } else {
        raise();
        activateWindow();
    }
    Focus_Naar(this);
}

bool Formulier::Sluiten()
{
    return Vensters::Ontladen(this);
}

void Formulier::closeEvent(QCloseEvent* sluiten)
{
    if (!Mag_Sluiten()) {
        sluiten->ignore();
        return;
    }
    sluiten->accept();
    // Back to the field that opened this window, unless the window put the
    // focus somewhere else in that field's window on its way out (as the
    // picker does in the field it fills).
    if (QPointer<QWidget> veld = terug_) {
        QWidget* daar = veld->window()->focusWidget();
        if (daar && daar != veld && daar != this && !isAncestorOf(daar))
            return;
        // After the working area has made its own choice of the next window.
        QTimer::singleShot(0, veld, [veld, getoond = Getoond] {
            if (getoond == Getoond)
                Focus_Terug(veld, true);
        });
    }
}

int Formulier::Breedte() const
{
    const QWidget* rand = Kindvenster() ? static_cast<const QWidget*>(Kindvenster()) : this;
    return Twips::Van_Pixels(rand->frameGeometry().width());
}

int Formulier::Hoogte() const
{
    const QWidget* rand = Kindvenster() ? static_cast<const QWidget*>(Kindvenster()) : this;
    return Twips::Van_Pixels(rand->frameGeometry().height());
}

void Formulier::Zet_Grootte(int breedte, int hoogte)
{
    grootte_ = QSize(Twips::Naar_Pixels(breedte), Twips::Naar_Pixels(hoogte));
    QWidget* rand = Rand();
    // A maximised or minimised window keeps its state; it comes back at the
    // size it had.
    if (rand->isMaximized() || rand->isMinimized())
        return;
    // A window of its own is sized without its frame; the size given
    // includes it.
    const QSize kader = rand->isWindow() ? rand->frameGeometry().size() - rand->size() : QSize(0, 0);
    rand->resize(grootte_ - kader);
    // A child window stays inside the working area; a window of its own is
    // fitted on its screen when it is shown.
    if (Kindvenster())
        Schermruimte::Inpassen(rand);
}

// ---- Dialoog -------------------------------------------------------------------

Dialoog::Dialoog()
{
    Toegangstoetsen::Inschakelen();
}

QString Dialoog::Tag() const { return Vensters::Veld(this, "Tag"); }
void Dialoog::Zet_Tag(const QString& tag) { Vensters::Zetten(this, "Tag", tag); }
QString Dialoog::Veld(const char* naam) const { return Vensters::Veld(this, naam); }
void Dialoog::Zetten(const char* naam, const QString& waarde) { Vensters::Zetten(this, naam, waarde); }

int Dialoog::Tonen_Modaal(QWidget* eigenaar)
{
    if (!eigenaar)
        eigenaar = Vensters::Zoeken(QStringLiteral("MDIHoofd"));
    Activeren();
    const QPointer<QWidget> vrager = Vrager(this);
    const int uitkomst = Melding::Modaal(this, eigenaar);
    // The window that asked is active again, with the focus in the field
    // that asked, now and after the platform's own activation.
    if (vrager) {
        Focus_Terug(vrager);
        QTimer::singleShot(0, vrager, [vrager, getoond = Getoond] {
            if (getoond == Getoond)
                Focus_Terug(vrager, true);
        });
    }
    return uitkomst;
}

void Dialoog::reject()
{
    if (Mag_Sluiten())
        QDialog::reject();
}

void Dialoog::keyPressEvent(QKeyEvent* toets)
{
    // Escape does not close the window; a form that wants it handles the
    // key in its preview.
    if (toets->key() == Qt::Key_Escape && Toets::Stand(toets) == 0) {
        toets->accept();
        return;
    }
    QDialog::keyPressEvent(toets);
}

// ---- Werkbalk ------------------------------------------------------------------

Werkbalk::Werkbalk(QWidget* ouder) : QToolBar(ouder)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

QAction* Werkbalk::Knop(const QString& sleutel, const QString& bijschrift, const QIcon& beeld)
{
    QAction* knop = addAction(beeld, bijschrift);
    knop->setObjectName(sleutel);
    knop->setData(sleutel);
    connect(knop, &QAction::triggered, this, [this, sleutel] { Q_EMIT Knop_Geklikt(sleutel); });
    return knop;
}

void Werkbalk::Scheiding()
{
    addSeparator();
}

void Werkbalk::Knoppen(std::initializer_list<const char*> sleutels)
{
    for (const char* sleutel : sleutels) {
        if (!*sleutel)
            Scheiding();
        else
            Knop(QLatin1String(sleutel), QLatin1String(sleutel))->setToolTip(QLatin1String(sleutel));
    }
}

void Kop_Inrichten(QWidget* strook, QLabel* kop)
{
    strook->setObjectName(QStringLiteral("Picture1"));
    kop->setObjectName(QStringLiteral("lblKop"));
    QFont letter = kop->font();
    letter.setBold(true);
    kop->setFont(letter);
    auto* indeling = new QHBoxLayout(strook);
    indeling->addWidget(kop);
}

void Leeglabel_Inrichten(QLabel* leeg, int bovenTwips)
{
    leeg->setObjectName(QStringLiteral("lblLeeg"));
    leeg->setContentsMargins(Twips::Naar_Pixels(240), Twips::Naar_Pixels(bovenTwips), 0, 0);
    leeg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    leeg->hide();
}

QAction* Werkbalk::Knop(const QString& sleutel) const
{
    for (QAction* actie : actions()) {
        if (!actie->isSeparator() && actie->data().toString() == sleutel)
            return actie;
    }
    return nullptr;
}

QAction* Werkbalk::Knop_Op_Positie(int positie) const
{
    int n = 0;
    for (QAction* actie : actions()) {
        if (actie->isSeparator() || actie->data().toString().isEmpty())
            continue;
        if (++n == positie)
            return actie;
    }
    return nullptr;
}

void Werkbalk::Beschikbaar(const QString& sleutel, bool beschikbaar)
{
    if (QAction* knop = Knop(sleutel)) {
        knop->setEnabled(beschikbaar);
        knop->setVisible(beschikbaar);
    }
}

void Werkbalk::Klikken(const QString& sleutel)
{
    QAction* knop = Knop(sleutel);
    if (knop && knop->isEnabled() && knop->isVisible())
        knop->trigger();
}

bool Werkbalk::Bladertoets(int& KeyCode)
{
    const QString sleutel = KeyCode == Toets::PageUp     ? QStringLiteral("Vorige")
                            : KeyCode == Toets::PageDown ? QStringLiteral("Volgende")
                                                         : QString();
    if (sleutel.isEmpty() || !Knop(sleutel))
        return false;
    KeyCode = 0;
    Klikken(sleutel);
    return true;
}
