#include "relations/frmRelatie.h"

#include "relations/Administraties.h"
#include "relations/Relaties.h"
#include "relations/frmRelatieOvz.h"

#include "core/Algemeen.h"
#include "core/Navigatie.h"
#include "core/Init.h"
#include "core/Programma.h"
#include "core/Relatie.h"
#include "core/Teksten.h"
#include "core/Utility.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"
#include "platform/controls/Tekstvak.h"
#include "shell/Tabelformulier.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVBoxLayout>

#include <optional>

namespace {
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmRelatie"), [] { return new frmRelatie; });

}  // namespace

frmRelatie::frmRelatie()
    : txtNummer(new Tekstvak(QStringLiteral("txtNummer"), this)),
      txtNaam(new Tekstvak(QStringLiteral("txtNaam"), this)),
      txtBankrekeningnr(new Tekstvak(QStringLiteral("txtBankrekeningnr"), this)),
      lblBankrekeningnr(new QLabel(QStringLiteral("&Bank-/Gironummer"), this)),
      lblWaarde(new QLabel(this)),
      Label1(new QLabel(this)),
      Label2(new QLabel(this)),
      lblKop(new QLabel(this)),
      Toolbar1(new Werkbalk(this))
{
    Tabelformulier::Werkbalk_Vullen(Toolbar1);
    connect(Toolbar1, &Werkbalk::Knop_Geklikt, this, &frmRelatie::Toolbar1_ButtonClick);

    lblBankrekeningnr->setObjectName(QStringLiteral("lblBankrekeningnr"));
    lblWaarde->setObjectName(QStringLiteral("lblWaarde"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    lblKop->setObjectName(QStringLiteral("lblKop"));
    Label2->setText(Teksten::Tekst_Nummer_En_Naam);
    lblWaarde->setText(Teksten::Tekst_Nummer);
    Label1->setText(Teksten::Tekst_Naam);
    lblBankrekeningnr->setBuddy(txtBankrekeningnr);
    QFont kop = lblKop->font();
    kop.setBold(true);
    lblKop->setFont(kop);
    txtNaam->setMaxLength(255);
    txtBankrekeningnr->setHidden(true);
    lblBankrekeningnr->setHidden(true);

    connect(txtNummer, &Tekstvak::Change, this, [this] { gewijzigd_ = true; });
    connect(txtNaam, &Tekstvak::Change, this, [this] { gewijzigd_ = true; });
    connect(txtBankrekeningnr, &Tekstvak::Change, this, [this] { gewijzigd_ = true; });
    connect(txtNummer, &Tekstvak::KeyDown, this, &frmRelatie::txtNummer_KeyDown);
    connect(txtNaam, &Tekstvak::KeyDown, this, &frmRelatie::txtNaam_KeyDown);
    connect(txtBankrekeningnr, &Tekstvak::KeyDown, this, &frmRelatie::txtBankrekeningnr_KeyDown);
    const auto cijfers = [](int& KeyAscii) { KeyAscii = Utility::Alleen_Cijfers(static_cast<short>(KeyAscii)); };
    connect(txtNummer, &Tekstvak::KeyPress, this, cijfers);
    connect(txtBankrekeningnr, &Tekstvak::KeyPress, this, cijfers);

    auto* velden = new QGridLayout;
    velden->addWidget(lblWaarde, 0, 0);
    velden->addWidget(txtNummer, 0, 1);
    velden->addWidget(Label1, 1, 0);
    velden->addWidget(txtNaam, 1, 1);
    velden->addWidget(lblBankrekeningnr, 2, 0);
    velden->addWidget(txtBankrekeningnr, 2, 1);
    velden->setColumnStretch(1, 1);

    auto* indeling = new QVBoxLayout(this);
    indeling->setMenuBar(Toolbar1);
    indeling->addWidget(lblKop);
    indeling->addWidget(Label2);
    indeling->addLayout(velden);
    indeling->addStretch();
    resize(480, 200);
}

int frmRelatie::rol() const
{
    return Relaties::Rol_Van_Tekst(Veld("txtRol"));
}

bool frmRelatie::bankZichtbaar() const
{
    return rol() == Relaties::Rol_Crediteur;
}

void frmRelatie::melden(const QString& tekst, QWidget* veld)
{
    Algemeen::Veldmelding(veld, tekst, this);
}

// ---- showing and filling ----------------------------------------------------

void frmRelatie::Toestand_Herstellen()
{
    bestaand_ = false;
    sluitenNaOpslaan_ = false;
    navigatieRelatieId_ = 0;
    gesloten_ = false;
    gevuld_ = false;
    Tabelformulier::Werkbalk_Herstellen(Toolbar1);
}

void frmRelatie::Tonen()
{
    if (gesloten_)
        Toestand_Herstellen();
    modeloos_ = true;
    gevuld_ = true;  // filled below, once it shows
    QWidget* hoofd = Vensters::Zoeken(QStringLiteral("MDIHoofd"));
    if (hoofd && parentWidget() != hoofd)
        setParent(hoofd, windowFlags() | Qt::Dialog);
    setModal(false);
    // Closed by its close box it goes as well, after the same question.
    setAttribute(Qt::WA_DeleteOnClose);
    show();
    raise();
    activateWindow();
    Activeren();
}

void frmRelatie::Activeren()
{
    if (gesloten_)
        Toestand_Herstellen();
    Scherm_Vullen();
    gevuld_ = true;
}

void frmRelatie::showEvent(QShowEvent* event)
{
    Dialoog::showEvent(event);
    // Shown by a caller that did not activate it first.
    if (gesloten_)
        Toestand_Herstellen();
    if (!gevuld_) {
        Scherm_Vullen();
        gevuld_ = true;
    }
}

// The fields an opener writes before the form shows: a number to start
// with (a journal's missing relation) and an empty name.
void frmRelatie::Overname()
{
    const std::pair<const char*, Tekstvak*> velden[] = {{"txtNummer", txtNummer}, {"txtNaam", txtNaam}};
    for (const auto& [naam, vak] : velden) {
        const QVariant waarde = property(naam);
        if (waarde.isValid()) {
            vak->setText(waarde.toString());
            setProperty(naam, QVariant());
        }
    }
}

void frmRelatie::Scherm_Vullen()
{
    Overname();
    const int r = rol();
    bool getal = false;
    const int tag = Tag().trimmed().toInt(&getal);
    bool gevonden = false;
    const int id = navigatieRelatieId_ != 0 ? navigatieRelatieId_ : tag;
    // No row has id 0: a new row is not looked up.
    if (getal && id > 0) {
        try {
            QSqlQuery query = Relaties::Database_Van_Rol(r).uitvoeren(
                QStringLiteral("SELECT * FROM tblRelatie WHERE RelatieId = ?"), {id});
            if (query.next()) {
                gevonden = true;
                const QSqlRecord rij = query.record();
                relatieId_ = QString::number(query.value(rij.indexOf(QStringLiteral("RelatieId"))).toLongLong());
                txtNummer->setText(QString::number(query.value(rij.indexOf(QStringLiteral("Nummer"))).toLongLong()));
                txtNaam->setText(query.value(rij.indexOf(QStringLiteral("Naam"))).toString());
                if (r == Relaties::Rol_Crediteur) {
                    const int kolom = rij.indexOf(QStringLiteral("Bankrekeningnr"));
                    const QVariant bank = kolom >= 0 ? query.value(kolom) : QVariant();
                    txtBankrekeningnr->setText(bank.isNull() ? QString()
                                                             : QString::number(qRound64(bank.toDouble())));
                }
                bestaand_ = true;
            }
        } catch (const DatabaseFout& fout) {
            Melding::Toon(QStringLiteral("De gegevens kunnen niet worden gelezen.\n") + fout.melding(),
                          Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel, this);
        }
    }
    if (!gevonden) {
        // A number the opener put in stays.
        relatieId_.clear();
        txtNaam->clear();
        txtBankrekeningnr->clear();
    }

    txtBankrekeningnr->setHidden(!bankZichtbaar());
    lblBankrekeningnr->setHidden(!bankZichtbaar());

    const QString kop = Veld("txtSysteem") + QLatin1Char(' ') +
                        (bestaand_ ? Teksten::Tekst_Wijzigen : Teksten::Tekst_Toevoegen);
    setWindowTitle(kop);
    lblKop->setText(kop);
    if (bestaand_) {
        Toolbar1->Beschikbaar(QStringLiteral("OpslaanNieuw"), false);
    } else {
        Toolbar1->Beschikbaar(QStringLiteral("Vorige"), false);
        Toolbar1->Beschikbaar(QStringLiteral("Volgende"), false);
    }
    txtNummer->setFocus();
    gewijzigd_ = false;
}

// ---- checks -------------------------------------------------------------------

bool frmRelatie::Controleer_Invoer()
{
    return Controleer_Nummer() && Controleer_Bankrekeningnr();
}

bool frmRelatie::Controleer_Nummer()
{
    Relaties::Nummercontrole uitkomst;
    try {
        uitkomst = Relaties::Controleer_Nummer(rol(), txtNummer->text(), bestaand_, relatieId_.toInt());
    } catch (const DatabaseFout& fout) {
        Melding::Toon(QStringLiteral("Het nummer kan niet worden gecontroleerd.\n") + fout.melding(),
                      Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel, this);
        txtNummer->setFocus();
        return false;
    }
    switch (uitkomst) {
    case Relaties::Nummercontrole::Goed:
        return true;
    case Relaties::Nummercontrole::Leeg:
        melden(Teksten::Tekst_Nummer + Teksten::Tekst_Moet_Worden_Ingevuld, txtNummer);
        return false;
    case Relaties::Nummercontrole::Onjuist:
        melden(Teksten::Tekst_Nummer + Teksten::Tekst_Is_Onjuist, txtNummer);
        return false;
    case Relaties::Nummercontrole::Aanwezig:
        melden(Teksten::Tekst_Nummer + Teksten::Tekst_Is_Reeds_Aanwezig, txtNummer);
        return false;
    }
    return false;
}

bool frmRelatie::Controleer_Bankrekeningnr()
{
    if (!bankZichtbaar())
        return true;
    switch (Relaties::Controleer_Bankrekeningnr(txtBankrekeningnr->text())) {
    case Relaties::Bankcontrole::Goed:
        return true;
    case Relaties::Bankcontrole::Leeg:
        // A single zero means no account.
        if (txtBankrekeningnr->text().trimmed() == QLatin1String("0"))
            txtBankrekeningnr->clear();
        return true;
    case Relaties::Bankcontrole::Onjuist:
        melden(Teksten::Tekst_Bankrekeningnummer + Teksten::Tekst_Is_Onjuist, txtBankrekeningnr);
        return false;
    case Relaties::Bankcontrole::Elfproef:
        melden(Teksten::Tekst_Bankrekeningnummer + Teksten::Tekst_Is_Onjuist +
                   QStringLiteral("\r\nHet voldoet niet aan de 11-proef."),
               txtBankrekeningnr);
        return false;
    }
    return false;
}

// ---- saving ---------------------------------------------------------------------

bool frmRelatie::Opslaan()
{
    if (!Controleer_Invoer())
        return false;
    const int r = rol();
    const std::optional<int> nummer = Relaties::Nummer_Van_Tekst(r, txtNummer->text());
    if (r < 0 || !nummer)
        return false;
    const QString naam = txtNaam->text();
    try {
        if (r == Relaties::Rol_Administratie) {
            const bool gelukt = bestaand_ ? Administraties::Wijzigen_Administratie(relatieId_.toInt(), *nummer, naam)
                                          : Administraties::Aanmaken_Administratie(*nummer, naam);
            if (!gelukt)
                return false;
        } else {
            Relaties::Gegevens gegevens;
            gegevens.rol = r;
            gegevens.nummer = *nummer;
            gegevens.naam = naam;
            gegevens.metBank = bankZichtbaar();
            const QString bank = txtBankrekeningnr->text().trimmed();
            if (gegevens.metBank && !bank.isEmpty())
                gegevens.bank = bank.toLongLong();
            if (!bestaand_) {
                Relaties::Toevoegen(gegevens);
            } else if (!Relaties::Wijzigen(relatieId_.toInt(), gegevens)) {
                Melding::Toon(QStringLiteral("De relatie ") + naam +
                                  QStringLiteral(" is niet meer aanwezig. Er is niets opgeslagen."),
                              Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
                return false;
            }
        }
    } catch (const DatabaseFout& fout) {
        Melding::Toon(QStringLiteral("De relatie kan niet worden opgeslagen.\n") + fout.melding(),
                      Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel, this);
        return false;
    }
    gewijzigd_ = false;

    if (auto* overzicht = qobject_cast<frmRelatieOvz*>(Vensters::Zoeken(QStringLiteral("frmRelatieOvz"))))
        overzicht->Na_Opslaan(txtSql, *nummer);
    return true;
}

void frmRelatie::Opslaan_En_Sluiten()
{
    if (!Controleer_Invoer() || !Opslaan())
        return;
    sluitenNaOpslaan_ = true;
    Ontladen();
}

// ---- the toolbar and the keys ------------------------------------------------------

void frmRelatie::Toolbar1_ButtonClick(const QString& tag)
{
    if (tag == QLatin1String("OpslaanSluiten")) {
        Opslaan_En_Sluiten();
    } else if (tag == QLatin1String("OpslaanNieuw")) {
        if (!Controleer_Invoer() || !Opslaan())
            return;
        // Still a form for a new row: the next save inserts again.
        relatieId_.clear();
        txtNummer->clear();
        txtNaam->clear();
        txtBankrekeningnr->clear();
        txtNummer->setFocus();
    } else if (tag == QLatin1String("Annuleren")) {
        Ontladen();
    } else if (tag == QLatin1String("Vorige")) {
        Navigeren(true);
    } else if (tag == QLatin1String("Volgende")) {
        Navigeren(false);
    }
}

void frmRelatie::txtNummer_KeyDown(int& KeyCode, int Shift)
{
    if (!Toets::Is_Enter(KeyCode, Shift))
        return;
    KeyCode = 0;
    if (Controleer_Nummer())
        txtNaam->setFocus();
}

void frmRelatie::txtNaam_KeyDown(int& KeyCode, int Shift)
{
    if (!Toets::Is_Enter(KeyCode, Shift))
        return;
    KeyCode = 0;
    if (bankZichtbaar())
        txtBankrekeningnr->setFocus();
    else
        Opslaan_En_Sluiten();
}

void frmRelatie::txtBankrekeningnr_KeyDown(int& KeyCode, int Shift)
{
    if (!Toets::Is_Enter(KeyCode, Shift))
        return;
    KeyCode = 0;
    Opslaan_En_Sluiten();
}

// ---- previous and next ---------------------------------------------------------------

int frmRelatie::Vraag_Opslaan()
{
    const Melding::Antwoord antwoord =
        Melding::Toon(QStringLiteral("De relatie ") + txtNaam->text() +
                          QStringLiteral(" is gewijzigd.\r\nWilt u de wijzigingen opslaan?"),
                      Melding::Stijl::Vraag, Melding::Knoppen::JaNeeAnnuleren, Init::Programma_Titel, this);
    return static_cast<int>(antwoord);
}

void frmRelatie::Navigeren(bool vorige)
{
    if (gewijzigd_ && !sluitenNaOpslaan_ &&
        !Tabelformulier::Na_Vraag(static_cast<Melding::Antwoord>(Vraag_Opslaan()),
                                  [this] { return Controleer_Invoer() && Opslaan(); }))
        return;
    if (txtSql.leeg())
        return;

    // The rows in the overview's order: the one before or after the row shown.
    const int huidig = relatieId_.toInt();
    std::optional<int> doel;
    Algemeen::Stap(
        [&] {
            doel = Navigatie::Stap(this, Relaties::Database_Van_Rol(rol()), txtSql, QStringLiteral("RelatieId"),
                                   huidig, vorige ? -1 : 1);
        },
        this);
    if (!doel)
        return;
    navigatieRelatieId_ = *doel;
    Scherm_Vullen();
}

// ---- closing ------------------------------------------------------------------------

void frmRelatie::Ontladen()
{
    if (!Mag_Sluiten())
        return;
    if (modeloos_)
        Vensters::Ontladen(this);
    else
        done(sluitenNaOpslaan_ ? QDialog::Accepted : QDialog::Rejected);
}

bool frmRelatie::Mag_Sluiten()
{
    if (gesloten_)
        return true;
    if (gewijzigd_ && !sluitenNaOpslaan_) {
        // Saved on leaving: the form closes without activating.
        if (!Tabelformulier::Na_Vraag(static_cast<Melding::Antwoord>(Vraag_Opslaan()),
                                      [this] { return Controleer_Invoer() && Opslaan(); }))
            return false;
        gesloten_ = true;
        return true;
    }

    bool aanwezig = true;
    Algemeen::Stap([&] { aanwezig = Relatie::Administratie_Aanwezig(); }, this);
    if (aanwezig) {
        // Closed before the activation: it closes every window, this one
        // among them.
        gesloten_ = true;
        if (Administraties::Activeren_Nodig(rol(), txtNummer->text()))
            Activeren_Administratie();
        return true;
    }

    // Without any administration the program cannot go on.
    const Melding::Antwoord antwoord =
        Melding::Toon(QStringLiteral("Wilt u ") + Init::Programma_Titel + QStringLiteral(" verlaten ?"),
                      Melding::Stijl::Vraag, Melding::Knoppen::JaNee, Init::Programma_Titel, this);
    if (antwoord != Melding::Antwoord::Ja)
        return false;
    gesloten_ = true;
    Programma::Beeindigen();
    return true;
}

void frmRelatie::Activeren_Administratie()
{
    const int nummer = Administraties::Nummer_Van_Tekst(txtNummer->text());
    if (nummer != 0)
        Administraties::Activeren_Administratie(nummer);
}
