/*
 * The table overview's behaviour: the toolbar and grid are built once, the table is read through
 * the query kept in sql_, a header click sorts it, and a row's key goes to the entry form the
 * overview loads. Vernieuwen is the one path that binds the grid: activation, a resize, a header
 * click, a delete and Na_Opslaan all end in it, and it returns to the row stored behind
 * instelling_.rij, which rijOnthouden writes. Toevoegen and Wijzigen go through invoerOpenen,
 * which unloads an open entry form first and then hands over Tag, txtSysteem, txtSql and txtNaam
 * before Tonen.
 */
#include "shell/Tabeloverzicht.h"

#include "shell/Tabelformulier.h"

#include "core/Algemeen.h"
#include "core/Init.h"
#include "core/Relatie.h"
#include "core/Teksten.h"
#include "shell/Lijstweergave.h"
#include "platform/GebruikersInstellingen.h"
#include "platform/Melding.h"
#include "platform/Rapport.h"
#include "platform/Vensters.h"

#include <QLabel>
#include <QVBoxLayout>

#include <climits>
#include <optional>
#include <utility>

Tabeloverzicht::Tabeloverzicht(const Instelling& instelling)
    : DBGrid1(new Grid(QStringLiteral("DBGrid1"), this)),
      Toolbar1(new Werkbalk(this)),
      Picture1(new QWidget(this)),
      lblKop(new QLabel(Picture1)),
      lblLeeg(new QLabel(this)),
      instelling_(instelling)
{
    setObjectName(instelling.naam);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // Empty strings become separators: with afdrukken the bar reads Toevoegen, Wijzigen,
    // Verwijderen, separator, Afdrukken, separator, Annuleren; without it, Toevoegen, Wijzigen,
    // Verwijderen, separator, Annuleren.
    QStringList knoppen{QStringLiteral("Toevoegen"), QStringLiteral("Wijzigen"), QStringLiteral("Verwijderen"),
                        QString()};
    if (instelling.afdrukken)
        knoppen << QStringLiteral("Afdrukken") << QString();
    knoppen << QStringLiteral("Annuleren");
    for (const QString& sleutel : knoppen) {
        if (sleutel.isEmpty())
            Toolbar1->Scheiding();
        else
            Toolbar1->Knop(sleutel, sleutel)->setToolTip(sleutel);
    }
    connect(Toolbar1, &Werkbalk::Knop_Geklikt, this, &Tabeloverzicht::Toolbar1_ButtonClick);

    Kop_Inrichten(Picture1, lblKop);
    Leeglabel_Inrichten(lblLeeg);

    connect(DBGrid1, &Grid::HeadClick, this, &Tabeloverzicht::DBGrid1_HeadClick);
    connect(DBGrid1, &Grid::KeyDown, this, &Tabeloverzicht::DBGrid1_KeyDown);
    // A double click acts as Enter in the grid: the row is marked whole before Wijzigen reads its
    // key.
    connect(DBGrid1, &Grid::DblClick, this, [this] {
        DBGrid1->Hele_Rij_Markeren();
        Wijzigen();
    });

    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);
    indeling->addWidget(Toolbar1);
    indeling->addWidget(Picture1);
    // Grid and empty-list label take the same stretch; Vernieuwen hands both to
    // Lijstweergave::Tonen with whether the list is empty.
    indeling->addWidget(DBGrid1, 1);
    indeling->addWidget(lblLeeg, 1);
    Zet_Grootte(11000, 6000);
}

// The row is written through the pointer instelling_.rij, so it outlives this window; -1 means
// none, and Vernieuwen then leaves the grid where binding put it. Row 40000 exceeds 32767 and is
// stored as -1.
void Tabeloverzicht::rijOnthouden(int rij)
{
    // The remembered row is a 16-bit number; a row beyond it is not kept.
    *instelling_.rij = rij >= 0 && rij <= SHRT_MAX ? static_cast<short>(rij) : short(-1);
}

void Tabeloverzicht::gridFocus()
{
    // Focus only while this window is still loaded and its grid shown; with an empty list the
    // focus stays where it is.
    if (Vensters::Geladen().contains(this) && !DBGrid1->isHidden())
        DBGrid1->setFocus();
}

const Database& Tabeloverzicht::Db() const
{
    return Init::Database_Administratie;
}

Zoekvraag Tabeloverzicht::Standaardvraag() const
{
    // The administration's number is a bound value; voorwaarde is pasted right after it, so it is
    // empty or starts with " AND".
    return Zoekvraag{QStringLiteral("SELECT * FROM %1 WHERE Klantnr = ?%2 ORDER BY %3")
                         .arg(instelling_.tabel, instelling_.voorwaarde, instelling_.volgorde),
                     {Init::Klantnr}};
}

Zoekvraag Tabeloverzicht::Sorteervraag(const QString& veld, bool oplopend) const
{
    // The field name comes from the table's own columns: it is a name, not
    // a value, and goes quoted into the order.
    QString naam = veld;
    // Doubling a quote keeps the name one quoted identifier: a column named a"b becomes "a""b".
    naam.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    const QString richting = oplopend ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    QString volgorde = QLatin1Char('"') + naam + QLatin1Char('"') + richting;
    if (!instelling_.tweedeSleutel.isEmpty())
        volgorde += QStringLiteral(", ") + instelling_.tweedeSleutel + richting;
    return Zoekvraag{QStringLiteral("SELECT * FROM %1 WHERE Klantnr = ?%2 ORDER BY %3")
                         .arg(instelling_.tabel, instelling_.voorwaarde, volgorde),
                     {Init::Klantnr}};
}

void Tabeloverzicht::Velden_Initialiseren()
{
    rijOnthouden(-1);
    sql_ = Standaardvraag();
    setWindowTitle(Teksten::Tekst_Overzicht + QLatin1Char(' ') + Kop());
    lblKop->setText(Kopregel());
}

void Tabeloverzicht::Vernieuwen(const Zoekvraag& sql)
{
    // From now on Activeren no longer rebuilds, and a resize may read again.
    eersteKeer_ = false;
    // An empty query resets to the default and reads sql_; a given query is bound, but becomes
    // sql_ only when none is kept yet, so a later resize or delete reads sql_ rather than the
    // query handed in.
    if (sql.leeg())
        Velden_Initialiseren();
    else if (sql_.leeg())
        sql_ = sql;
    const Zoekvraag& vraag = sql.leeg() ? sql_ : sql;
    if (vraag.leeg())
        return;
    try {
        // One read: the bound rows tell whether the list is empty.
        DBGrid1->Binden(Db(), vraag.sql, vraag.waarden);
        const bool leeg = DBGrid1->Leeg();
        Lijstweergave::Tonen(leeg, DBGrid1, lblLeeg, Toolbar1, Tag());
        // An empty list leaves the grid unbound and skips the column layout and the row restore.
        if (leeg) {
            DBGrid1->Ontbinden();
            return;
        }
        DBGrid1->Indelen(Kolommen());
        Na_Indelen();
    } catch (const DatabaseFout&) {
        // A list that cannot be read stays as it was.
        gridFocus();
        return;
    }
    if (*instelling_.rij < 0)
        return;
    DBGrid1->Zet_Huidige_Rij(*instelling_.rij);
    gridFocus();
}

void Tabeloverzicht::Activeren()
{
    // Only until the first Vernieuwen: once the menu has called it, an activation does nothing.
    if (eersteKeer_) {
        Velden_Initialiseren();
        Vernieuwen(sql_);
    }
}

void Tabeloverzicht::resizeEvent(QResizeEvent* event)
{
    Formulier::resizeEvent(event);
    if (Herlezen_Bij_Resize() && !eersteKeer_ && !sql_.leeg())
        Vernieuwen(sql_);
}

void Tabeloverzicht::DBGrid1_HeadClick(int kolom, const QString& veld)
{
    // Column 0 and columns past the 21 sort flags only mark the row; kolom 21 is refused, since
    // the array holds indices 0 to 20.
    if (kolom <= 0 || kolom >= static_cast<int>(sorteerOplopend_.size())) {
        DBGrid1->Hele_Rij_Markeren();
        return;
    }
    const Zoekvraag gesorteerd = Sorteervraag(veld, sorteerOplopend_[kolom]);
    // An override that cannot sort this column leaves the query and the flag as they were.
    if (gesorteerd.leeg())
        return;
    sql_ = gesorteerd;
    // The flags start false, so the first click on a column sorts it descending and the second
    // ascending.
    sorteerOplopend_[kolom] = !sorteerOplopend_[kolom];
    Vernieuwen(sql_);
}

void Tabeloverzicht::DBGrid1_KeyDown(int& KeyCode, int Shift)
{
    // Enter changes the current row, Delete deletes it (neither with Shift,
    // Ctrl or Alt); the key is used up then.
    if (Toets::Is_Enter(KeyCode, Shift)) {
        KeyCode = 0;
        DBGrid1->Hele_Rij_Markeren();
        Wijzigen();
    } else if (Toets::Is_Toets(KeyCode, Shift, Toets::Delete)) {
        KeyCode = 0;
        DBGrid1->Hele_Rij_Markeren();
        Verwijderen();
    }
}

void Tabeloverzicht::Toolbar1_ButtonClick(const QString& sleutel)
{
    // Each toolbar key with its handler; Toevoegen, Verwijderen and Afdrukken are virtual, so an
    // override runs.
    const std::pair<const char*, void (Tabeloverzicht::*)()> knoppen[] = {
        {"Toevoegen", &Tabeloverzicht::Toevoegen},     {"Wijzigen", &Tabeloverzicht::Wijzigen},
        {"Verwijderen", &Tabeloverzicht::Verwijderen}, {"Afdrukken", &Tabeloverzicht::Afdrukken},
        {"Annuleren", &Tabeloverzicht::Annuleren},
    };
    for (const auto& [naam, handeling] : knoppen) {
        // An overview without printing has no such button.
        if (sleutel == QLatin1String(naam) && (handeling != &Tabeloverzicht::Afdrukken || instelling_.afdrukken))
            (this->*handeling)();
    }
}

Zoekvraag Tabeloverzicht::Invoervraag(bool) const
{
    // The base ignores nieuw: a new record and a change both get the overview's current query.
    return sql_;
}

void Tabeloverzicht::Overdragen(QWidget* invoer, bool nieuw)
{
    // txtNaam gets the record kind's name; only for a new record is the field named by
    // Leeg_Bij_Nieuw emptied.
    Vensters::Zetten(invoer, "txtNaam", Tag());
    if (nieuw && Leeg_Bij_Nieuw())
        Vensters::Zetten(invoer, Leeg_Bij_Nieuw(), QString());
}

void Tabeloverzicht::Breedte_Zetten(const QString& sectie, const QString& sleutel, const QString& veld, int standaard)
{
    if (DBGrid1->Kolom_Index(veld) < 0)
        return;
    // A stored width is the user's; the standard one only a start, which the
    // description widens to what the grid leaves.
    const std::optional<int> bewaard = GebruikersInstellingen::Lezen_Getal(sectie, sleutel);
    // A stored width of zero or less, or none, counts as absent.
    if (bewaard && *bewaard > 0)
        DBGrid1->Gekozen_Breedte(veld, *bewaard);
    else
        DBGrid1->Kolom_Breedte(veld, standaard);
}

void Tabeloverzicht::Breedte_Opslaan(const QString& sectie, const QString& sleutel, const QString& veld)
{
    // Only a column that exists and is shown is saved, and only a width above zero.
    if (DBGrid1->Kolom_Index(veld) < 0 || !DBGrid1->Kolom_Zichtbaar(veld))
        return;
    if (const int breedte = DBGrid1->Gekozen_Breedte(veld); breedte > 0)
        GebruikersInstellingen::Schrijven_Getal(sectie, sleutel, breedte);
}

void Tabeloverzicht::invoerOpenen(const QString& tag)
{
    // An entry form that is still open goes first, with its own question on
    // unsaved changes, so it never shows a record stepped to earlier in
    // place of the one handed over now; one that stays keeps its record.
    if (!Vensters::Ontladen(instelling_.invoer) || !Vensters::Geladen().contains(this))
        return;
    QWidget* venster = Vensters::Laden(instelling_.invoer);
    // A loaded window without the Tabelinvoer interface is left unfilled.
    auto* invoer = dynamic_cast<Tabelinvoer*>(venster);
    if (!invoer)
        return;
    // Tag "0" is a new record; Tonen comes last because it fills the form from what was handed
    // over.
    const bool nieuw = tag == QLatin1String("0");
    Vensters::Zetten(venster, "Tag", tag);
    Vensters::Zetten(venster, "txtSysteem", Veld("txtSysteem"));
    invoer->txtSql = Invoervraag(nieuw);
    Overdragen(venster, nieuw);
    invoer->Tonen();
}

void Tabeloverzicht::Toevoegen()
{
    invoerOpenen(QStringLiteral("0"));
}

void Tabeloverzicht::Wijzigen()
{
    const int rij = DBGrid1->Huidige_Rij();
    const QVariant sleutel = DBGrid1->Waarde(instelling_.sleutel);
    // A hidden grid, no current row or no key value goes to Geen_Rij, which by default reads the
    // list again.
    if (DBGrid1->isHidden() || rij < 0 || !sleutel.isValid()) {
        Geen_Rij();
        gridFocus();
        return;
    }
    huidigeRij_ = rij;
    // The row is remembered before the form opens, so a later refresh returns to it.
    rijOnthouden(rij);
    invoerOpenen(QString::number(sleutel.toLongLong()));
}

void Tabeloverzicht::Verwijderen()
{
    const int rij = DBGrid1->Huidige_Rij();
    if (DBGrid1->isHidden() || rij < 0)
        return;
    huidigeRij_ = rij;
    rijOnthouden(rij);
    // The row is remembered even when deletion is refused.
    if (!Verwijderen_Toegestaan())
        return;
    if (Melding::Toon(Verwijdervraag(), Melding::Stijl::Informatie, Melding::Knoppen::JaNee, Init::Programma_Titel,
                      this) != Melding::Antwoord::Ja) {
        gridFocus();
        return;
    }
    try {
        // The key is read again from the current row; the delete filters on the key column only.
        Db().uitvoeren(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(instelling_.tabel, instelling_.sleutel),
                       {DBGrid1->Waarde(instelling_.sleutel)});
    } catch (const DatabaseFout& fout) {
        Melding::Toon(Verwijderfout() + QLatin1Char('\n') + fout.melding(),
                      Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel, this);
        gridFocus();
        return;
    }
    // After a delete the remembered row steps back: deleting row 5 returns to row 4; row 0 stays
    // 0.
    if (huidigeRij_ > 0) {
        --huidigeRij_;
        rijOnthouden(huidigeRij_);
    }
    Vernieuwen(sql_);
}

void Tabeloverzicht::Annuleren()
{
    Sluiten();
}

void Tabeloverzicht::Na_Opslaan(const Zoekvraag& sql, const QString& veld, const QVariant& waarde)
{
    // An empty list is left alone unless the overview reads again after every save.
    if (DBGrid1->isHidden() && !instelling_.naOpslaanAltijd)
        return;
    Vernieuwen(sql);
    if (DBGrid1->isHidden())
        return;
    // Without a field there is no search (-1); a value not found leaves a naOpslaanAltijd overview
    // without remembering a row or taking focus, and any other keeps the row the refresh chose.
    if (const int rij = veld.isEmpty() ? -1 : DBGrid1->Rij_Van(veld, waarde); rij >= 0)
        DBGrid1->Zet_Huidige_Rij(rij);
    else if (instelling_.naOpslaanAltijd)
        return;
    rijOnthouden(DBGrid1->Huidige_Rij());
    DBGrid1->setFocus();
}

void Tabeloverzicht::Lijst_Afdrukken(const QString& sjabloon)
{
    // The record selection limits the report to this administration, for example
    // {Tabel.Klantnr}=7.
    Lijst_Afdrukken(sjabloon, QStringLiteral("{%1.Klantnr}=%2").arg(instelling_.tabel).arg(Init::Klantnr));
}

void Tabeloverzicht::Lijst_Afdrukken(const QString& sjabloon, const QString& selectie)
{
    Rapport::Verzoek verzoek;
    verzoek.map = Init::Map_Overzichten;
    verzoek.sjabloon = sjabloon;
    verzoek.titel = windowTitle();
    verzoek.datum = Init::Vandaag();
    QString naam;
    // naam starts empty and holds the administration's name only if Stap runs the lookup to its
    // end.
    Algemeen::Stap([&] { naam = Relatie::Naam_Administratie(Init::Klantnr); }, this);
    verzoek.formules = {{QStringLiteral("ADMINISTRATIE"), naam}};
    verzoek.selectie = selectie;
    verzoek.database = &Init::Database_Administratie;
    Rapport::Afdrukken(verzoek, this);
}
