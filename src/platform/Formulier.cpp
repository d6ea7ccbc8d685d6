#include "platform/Formulier.h"

#include "platform/Melding.h"
#include "platform/Twips.h"
#include "platform/Vensters.h"

#include <QHBoxLayout>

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

}  // namespace

// ---- Formulier ---------------------------------------------------------------

Formulier::Formulier(Weergave weergave) : weergave_(weergave) {}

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
    QMdiArea* werkvlak = Werkvlak();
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
        }
        Laatst_Geactiveerd()[werkvlak] = kind;
        kind->show();
        kind->raise();
        werkvlak->setActiveSubWindow(kind);
    } else {
        QWidget* hoofd = Vensters::Zoeken(QStringLiteral("MDIHoofd"));
        if (hoofd && hoofd != this && parentWidget() != hoofd) {
            // Owned by the main window: it stays in front of it.
            setParent(hoofd, windowFlags() | Qt::Window);
        }
        setAttribute(Qt::WA_DeleteOnClose);
        show();
        raise();
        activateWindow();
    }
    Activeren();
}

bool Formulier::Sluiten()
{
    return Vensters::Ontladen(this);
}

void Formulier::closeEvent(QCloseEvent* sluiten)
{
    if (Mag_Sluiten())
        sluiten->accept();
    else
        sluiten->ignore();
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
    // A window of its own is sized without its frame; the size given
    // includes it.
    const QSize kader = rand->isWindow() ? rand->frameGeometry().size() - rand->size() : QSize(0, 0);
    rand->resize(grootte_ - kader);
}

// ---- Dialoog -------------------------------------------------------------------

Dialoog::Dialoog() = default;

QString Dialoog::Tag() const { return Vensters::Veld(this, "Tag"); }
void Dialoog::Zet_Tag(const QString& tag) { Vensters::Zetten(this, "Tag", tag); }
QString Dialoog::Veld(const char* naam) const { return Vensters::Veld(this, naam); }
void Dialoog::Zetten(const char* naam, const QString& waarde) { Vensters::Zetten(this, naam, waarde); }

int Dialoog::Tonen_Modaal(QWidget* eigenaar)
{
    if (!eigenaar)
        eigenaar = Vensters::Zoeken(QStringLiteral("MDIHoofd"));
    Activeren();
    return Melding::Modaal(this, eigenaar);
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
