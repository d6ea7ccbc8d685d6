#include "shell/Tabelformulier.h"

#include "shell/Tabeloverzicht.h"

#include "core/Algemeen.h"
#include "core/Navigatie.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Vensters.h"
#include "platform/controls/Tekstvak.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <optional>

namespace {

const char* const knoppen[][2] = {
    {"OpslaanSluiten", "Opslaan en Sluiten"},
    {"OpslaanNieuw", "Opslaan en Nieuw"},
    {"Annuleren", "Annuleren"},
    {nullptr, nullptr},
    {"Vorige", "Vorige (PgUp)"},
    {"Volgende", "Volgende (PgDn)"},
};

}  // namespace

Tabelformulier::Tabelformulier(const Instelling& instelling)
    : Toolbar1(new Werkbalk(this)), lblKop(new QLabel(this)), Label2(new QLabel(this)), instelling_(instelling)
{
    setObjectName(instelling.naam);
    Werkbalk_Vullen(Toolbar1);
    connect(Toolbar1, &Werkbalk::Knop_Geklikt, this, &Tabelformulier::Toolbar1_ButtonClick);
    lblKop->setObjectName(QStringLiteral("lblKop"));
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont kop = lblKop->font();
    kop.setBold(true);
    kop.setPointSize(16);
    lblKop->setFont(kop);
}

void Tabelformulier::Werkbalk_Vullen(Werkbalk* balk)
{
    balk->setObjectName(QStringLiteral("Toolbar1"));
    for (const auto& knop : knoppen) {
        if (!knop[0]) {
            balk->Scheiding();
            continue;
        }
        balk->Knop(QLatin1String(knop[0]), QLatin1String(knop[1]))->setToolTip(QLatin1String(knop[1]));
    }
}

void Tabelformulier::Werkbalk_Herstellen(Werkbalk* balk)
{
    for (QAction* knop : balk->actions())
        knop->setVisible(true);
    for (const char* tag : {"OpslaanSluiten", "OpslaanNieuw", "Annuleren", "Vorige", "Volgende"})
        balk->Beschikbaar(QLatin1String(tag), true);
}

bool Tabelformulier::Na_Vraag(Melding::Antwoord antwoord, const std::function<bool()>& opslaan)
{
    switch (antwoord) {
    case Melding::Antwoord::Ja: return opslaan();
    case Melding::Antwoord::Nee: return true;
    default: return false;
    }
}

void Tabelformulier::Indelen(QGridLayout* velden)
{
    velden->setColumnStretch(2, 1);
    auto* indeling = new QVBoxLayout(this);
    indeling->setMenuBar(Toolbar1);
    indeling->addWidget(lblKop);
    indeling->addWidget(Label2);
    indeling->addLayout(velden);
    indeling->addStretch();
    resize(640, 260);
}

void Tabelformulier::melden(const QString& tekst, QWidget* veld)
{
    Algemeen::Veldmelding(veld, tekst, this);
}

void Tabelformulier::Toestand_Herstellen()
{
    bestaand_ = false;
    nietVragen_ = false;
    navigatieId_ = 0;
    gesloten_ = false;
    gevuld_ = false;
    Werkbalk_Herstellen(Toolbar1);
}

void Tabelformulier::Tonen()
{
    if (gesloten_)
        Toestand_Herstellen();
    modeloos_ = true;
    QWidget* hoofd = Vensters::Zoeken(QStringLiteral("MDIHoofd"));
    if (hoofd && parentWidget() != hoofd)
        setParent(hoofd, windowFlags() | Qt::Dialog);
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    show();
    raise();
    activateWindow();
    Activeren();
}

void Tabelformulier::Activeren()
{
    if (gesloten_)
        Toestand_Herstellen();
    Scherm_Vullen();
    gevuld_ = true;
}

void Tabelformulier::Scherm_Vullen()
{
    // What the opener wrote into a field before the form showed (the first
    // field emptied, or a code a journal offers to add).
    for (Tekstvak* vak : findChildren<Tekstvak*>()) {
        const QByteArray naam = vak->objectName().toLatin1();
        const QVariant waarde = property(naam.constData());
        if (waarde.isValid()) {
            vak->setText(waarde.toString());
            setProperty(naam.constData(), QVariant());
        }
    }
    bool getal = false;
    const int tag = Tag().trimmed().toInt(&getal);
    const int id = navigatieId_ != 0 ? navigatieId_ : tag;
    bool gevonden = false;
    if (getal && id > 0)
        Algemeen::Stap([&] { gevonden = Lezen(id); }, this);
    if (gevonden)
        bestaand_ = true;
    else
        Legen();

    const QString kop =
        Veld("txtSysteem") + QLatin1Char(' ') + (bestaand_ ? Teksten::Tekst_Wijzigen : Teksten::Tekst_Toevoegen);
    setWindowTitle(kop);
    lblKop->setText(kop);
    if (bestaand_) {
        Toolbar1->Beschikbaar(QStringLiteral("OpslaanNieuw"), false);
    } else {
        Toolbar1->Beschikbaar(QStringLiteral("Vorige"), false);
        Toolbar1->Beschikbaar(QStringLiteral("Volgende"), false);
    }
    Na_Vullen();
    gewijzigd_ = false;
}

bool Tabelformulier::Opslaan()
{
    if (!Controleer_Velden())
        return false;
    try {
        Schrijven();
    } catch (const DatabaseFout& fout) {
        Melding::Toon(QStringLiteral("De gegevens kunnen niet worden opgeslagen.\n") + fout.melding(),
                      Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel, this);
        return false;
    }
    gewijzigd_ = false;
    if (auto* overzicht = qobject_cast<Tabeloverzicht*>(Vensters::Zoeken(instelling_.overzicht))) {
        const auto [veld, waarde] = Zoeken_Na_Opslaan();
        // A form opened by another window has no query: the overview keeps
        // its own.
        overzicht->Na_Opslaan(txtSql.leeg() ? overzicht->Sql_Overzicht() : txtSql, veld, waarde);
    }
    return true;
}

void Tabelformulier::Opslaan_En_Sluiten()
{
    if (!Controleer_Velden() || !Opslaan())
        return;
    nietVragen_ = true;
    Ontladen();
}

void Tabelformulier::Toolbar1_ButtonClick(const QString& tag)
{
    if (tag == QLatin1String("OpslaanSluiten")) {
        Opslaan_En_Sluiten();
    } else if (tag == QLatin1String("OpslaanNieuw")) {
        if (!Controleer_Velden() || !Opslaan())
            return;
        // The emptied form counts as changed: leaving it asks.
        Nieuw_Legen();
    } else if (tag == QLatin1String("Annuleren")) {
        Ontladen();
    } else if (tag == QLatin1String("Vorige")) {
        Navigeren(true);
    } else if (tag == QLatin1String("Volgende")) {
        Navigeren(false);
    }
}

Melding::Antwoord Tabelformulier::Vraag_Opslaan()
{
    return Melding::Toon(QStringLiteral("De ") + Veld("txtSysteem") + QStringLiteral(" \"") + Vraag_Naam() +
                             QStringLiteral("\" is gewijzigd.\r\nWilt u de wijzigingen opslaan?"),
                         Melding::Stijl::Informatie, Melding::Knoppen::JaNeeAnnuleren, Init::Programma_Titel, this);
}

void Tabelformulier::Navigeren(bool vorige)
{
    if (gewijzigd_ && !nietVragen_ && !Na_Vraag(Vraag_Opslaan(), [this] { return Controleer_Velden() && Opslaan(); }))
        return;
    if (txtSql.leeg())
        return;
    // The records in the overview's order: the one before or after this one.
    const int huidig = Sleutel().toInt();
    std::optional<int> doel;
    Algemeen::Stap(
        [&] {
            doel = Navigatie::Stap(this, Init::Database_Administratie, txtSql, instelling_.sleutel, huidig,
                                   vorige ? -1 : 1);
        },
        this);
    if (!doel)
        return;
    navigatieId_ = *doel;
    Scherm_Vullen();
}

void Tabelformulier::Ontladen()
{
    if (!Mag_Sluiten())
        return;
    if (modeloos_)
        Vensters::Ontladen(this);
    else
        done(nietVragen_ ? QDialog::Accepted : QDialog::Rejected);
}

bool Tabelformulier::Mag_Sluiten()
{
    if (gesloten_)
        return true;
    if (gewijzigd_ && !nietVragen_ && !Na_Vraag(Vraag_Opslaan(), [this] { return Controleer_Velden() && Opslaan(); }))
        return false;
    gesloten_ = true;
    return true;
}
