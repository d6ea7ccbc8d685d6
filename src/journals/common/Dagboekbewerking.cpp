/*
 * Carries one stored journal line through its edit form. Openen takes the hand-over, Scherm_Vullen
 * reads the tblKop row and lets the journal fill or empty its fields, Opslaan writes the line
 * through Journaal::Bijwerken, and Stappen moves to a neighbouring line of the handed query. All
 * of these share the flags Scherm_Gevuld_, Gewijzigd_ and vullen_: vullen_ keeps changes made
 * while filling from counting as edits, and Gewijzigd_ makes Verlaten ask before any path leaves
 * the line.
 */
#include "journals/common/Dagboekbewerking.h"

#include "journals/common/Dagboekoverzicht.h"
#include "journals/common/Invoer.h"
#include "journals/common/Nummering.h"
#include "shell/Omschrijvingenlijst.h"

#include "core/Algemeen.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Tekstvak.h"

#include <QSqlQuery>

Dagboekbewerking::Dagboekbewerking(const QString& naam, const QString& dagboektype)
    : Formulier(Weergave::Kind), dagboektype_(dagboektype)
{
    setObjectName(naam);
    // Until a line is handed over, KopId() reads 0.
    Zetten("txtKopId", QStringLiteral("0"));
    Zetten("txtDagboektype", dagboektype);
}

void Dagboekbewerking::Koppelen()
{
    connect(Toolbar1, &Werkbalk::Knop_Geklikt, this, &Dagboekbewerking::Knop_Geklikt);
}

void Dagboekbewerking::Wijziging()
{
    // Scherm_Vullen sets fields too, and without this guard every fill would mark the line
    // changed.
    if (!vullen_)
        Gewijzigd_ = true;
}

std::optional<int> Dagboekbewerking::Overzicht_Op_Regel(Dagboekoverzicht* overzicht)
{
    overzicht->Vernieuwen(Sql_);
    std::optional<int> positie;
    // An empty handed query falls back to the overview's own query; positie stays empty when the
    // lookup does not complete.
    Algemeen::Stap([&] { positie = Dagboek::Positie_Van(Sql_.leeg() ? overzicht->Sql_Overzicht() : Sql_, KopId()); }, this);
    return positie;
}

int Dagboekbewerking::KopId() const
{
    return Veld("txtKopId").toInt();
}

void Dagboekbewerking::Activeren()
{
    if (!Scherm_Gevuld_)
        Scherm_Vullen();
}

void Dagboekbewerking::Form_KeyDown(int& KeyCode, int)
{
    // PgUp and PgDn are taken by the toolbar; any other key only records whether the keypad's
    // decimal key is down.
    if (Toolbar1->Bladertoets(KeyCode))
        return;
    Toetscode_Decimaal_ = Dagboek::Toetscode_Decimaal(KeyCode);
}

// ---- hand-over and filling ---------------------------------------------------------

bool Dagboekbewerking::Openen(int kopId, const QString& systeem, const QString& dagboektype, const Zoekvraag& vraag)
{
    // Another line while this one is shown changed: the question first,
    // so that what is shown and the line a save writes stay one line.
    const bool andere = Scherm_Gevuld_ && kopId != KopId();
    // When the user stays, the Tag, the query and the texts of the line already shown are left as
    // they are.
    if (andere && !Verlaten())
        return false;
    Zet_Tag(QString::number(kopId));
    Zetten("txtSysteem", systeem);
    if (!dagboektype.isEmpty())
        Zetten("txtDagboektype", dagboektype);
    Sql_ = vraag;
    Zetten("txtSql", vraag.sql);
    // When the same line is handed over again, its filled fields and any unsaved changes stay;
    // only the texts and the query are renewed.
    if (andere || !Scherm_Gevuld_) {
        Zetten("txtKopId", QString::number(kopId));
        // Cleared so that Scherm_Vullen reads the handed line from the Tag, not a line stepped to
        // earlier.
        Huidige_KopId_ = 0;
        Scherm_Gevuld_ = false;
    }
    Tonen();
    return true;
}

void Dagboekbewerking::Scherm_Vullen()
{
    vullen_ = true;
    Voor_Vullen();
    bool gevonden = false;
    bool getal = false;
    const int tag = Tag().toInt(&getal);
    // A Tag that is no number skips both the lists and the read, and gives an emptied form.
    if (getal) {
        Lijsten_Vernieuwen();
        // A line that the database cannot serve is reported: the form then
        // shows an emptied line.
        const int id = Huidige_KopId_ != 0 ? Huidige_KopId_ : tag;
        std::optional<QSqlRecord> rij;
        Algemeen::Stap(
            [&] {
                QSqlQuery query = Init::Database_Administratie.uitvoeren(
                    QStringLiteral("SELECT * FROM tblKop WHERE KopId = ?"), {id});
                if (query.next())
                    rij = query.record();
            },
            this);
        if (rij) {
            gevonden = true;
            Velden_Vullen(*rij);
        }
    }
    if (!gevonden)
        Velden_Initialiseren();
    Na_Vullen();
    Scherm_Gevuld_ = true;
    setWindowTitle(Titel());
    lblKop->setText(Woord() + QStringLiteral(" - ") + Teksten::Tekst_Wijzigen);
    vullen_ = false;
    // Cleared after the fill, so a freshly shown line counts as unchanged.
    Gewijzigd_ = false;
}

void Dagboekbewerking::Vernieuwen_Omschrijving()
{
    const QString tekst = cboOmschrijving->Tekst();
    Omschrijvingenlijst::Vullen(cboOmschrijving, Veld("txtDagboektype"));
    if (!tekst.isEmpty())
        cboOmschrijving->Zet_Tekst(tekst);
}

// ---- saving ------------------------------------------------------------------------

bool Dagboekbewerking::Opslaan()
{
    std::optional<Journaalregel> regel = Bewerkte_Regel();
    if (!regel)
        return false;
    // The id comes from txtKopId, whatever Bewerkte_Regel put there, so the save targets the line
    // that is shown.
    regel->KopId = KopId();
    const QString nummer = txtBoekstuknr->text();
    const auto melding = [&](const QString& tekst) {
        Melding::Toon(tekst, Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
    };
    try {
        if (Journaal::Bijwerken(*regel, Kolommen()) == Journaal::Uitkomst::Verdwenen) {
            // Deleted meanwhile (from the overview): nothing was written.
            melding(QStringLiteral("De ") + Regelnaam() + QLatin1Char(' ') + nummer +
                    QStringLiteral(" bestaat niet meer en kan niet worden opgeslagen."));
            return false;
        }
    } catch (const DatabaseFout& fout) {
        melding(QStringLiteral("De ") + Regelnaam() + QLatin1Char(' ') + nummer +
                QStringLiteral(" kan niet worden opgeslagen.\n\n") + fout.melding());
        return false;
    }
    Gewijzigd_ = false;
    // The overview is refreshed last, once the form's state already says the line is saved.
    Scherm_Gevuld_ = true;
    Overzicht_Vernieuwen();
    return true;
}

// ---- toolbar, stepping and leaving --------------------------------------------------

void Dagboekbewerking::Knop_Geklikt(const QString& sleutel)
{
    if (sleutel == QLatin1String("OpslaanSluiten")) {
        if (Controleer() && Opslaan())
            Vensters::Ontladen(this);
    } else if (sleutel == QLatin1String("Annuleren")) {
        Annuleren();
    } else if (sleutel == QLatin1String("Vorige")) {
        Vorige();
    } else if (sleutel == QLatin1String("Volgende")) {
        Volgende();
    }
}

void Dagboekbewerking::Annuleren()
{
    Vensters::Ontladen(this);
}

bool Dagboekbewerking::Verlaten()
{
    if (!Gewijzigd_)
        return true;
    const QString vraag = QStringLiteral("De ") + Woord() + QLatin1Char(' ') + txtBoekstuknr->text() +
                          QStringLiteral(" is gewijzigd.\r\nWilt u de wijzigingen opslaan?");
    switch (Melding::Toon(vraag, Melding::Stijl::Informatie, Melding::Knoppen::JaNeeAnnuleren, Init::Programma_Titel,
                          this)) {
    // Yes lets the form go on only when both the check and the save pass; otherwise the user stays
    // on the line.
    case Melding::Antwoord::Ja: return Controleer() && Opslaan();
    case Melding::Antwoord::Nee: return true;
    // Cancel, or a closed box, keeps the form on the line.
    default: return false;
    }
}

bool Dagboekbewerking::Mag_Sluiten()
{
    return Verlaten();
}

void Dagboekbewerking::Vorige()
{
    Stappen(-1);
}

void Dagboekbewerking::Volgende()
{
    Stappen(1);
}

void Dagboekbewerking::Stappen(int richting)
{
    if (!Verlaten())
        return;
    // When there is no neighbouring line, nothing changes and the form stays on the current one.
    if (const std::optional<int> kopId = Dagboek::Stap(this, Sql_, KopId(), richting)) {
        Huidige_KopId_ = *kopId;
        Scherm_Vullen();
    }
}
