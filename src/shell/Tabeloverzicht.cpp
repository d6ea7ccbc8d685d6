#include "shell/Tabeloverzicht.h"

#include "shell/Tabelformulier.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "shell/Lijstweergave.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"

#include <QLabel>
#include <QVBoxLayout>

#include <climits>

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
    connect(DBGrid1, &Grid::DblClick, this, [this] {
        DBGrid1->Hele_Rij_Markeren();
        Wijzigen();
    });

    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);
    indeling->addWidget(Toolbar1);
    indeling->addWidget(Picture1);
    indeling->addWidget(DBGrid1, 1);
    indeling->addWidget(lblLeeg, 1);
    Zet_Grootte(11000, 6000);
}

void Tabeloverzicht::rijOnthouden(int rij)
{
    // The remembered row is a 16-bit number; a row beyond it is not kept.
    *instelling_.rij = rij >= 0 && rij <= SHRT_MAX ? static_cast<short>(rij) : short(-1);
}

void Tabeloverzicht::gridFocus()
{
    if (Vensters::Geladen().contains(this) && !DBGrid1->isHidden())
        DBGrid1->setFocus();
}

void Tabeloverzicht::Velden_Initialiseren()
{
    rijOnthouden(-1);
    sql_ = Zoekvraag{QStringLiteral("SELECT * FROM %1 WHERE Klantnr = ? ORDER BY %2")
                         .arg(instelling_.tabel, instelling_.volgorde),
                     {Init::Klantnr}};
    setWindowTitle(Teksten::Tekst_Overzicht + QLatin1Char(' ') + Kop());
    lblKop->setText(Kop());
}

void Tabeloverzicht::Vernieuwen(const Zoekvraag& sql)
{
    eersteKeer_ = false;
    if (sql_.leeg())
        sql_ = sql;
    const Zoekvraag& vraag = sql.leeg() ? sql_ : sql;
    if (vraag.leeg())
        return;
    try {
        const bool leeg = !Init::Database_Administratie.heeftRij(vraag.sql, vraag.waarden);
        Lijstweergave::Tonen(leeg, DBGrid1, lblLeeg, Toolbar1, Tag());
        if (leeg)
            return;
        DBGrid1->Binden(Init::Database_Administratie, vraag.sql, vraag.waarden);
        DBGrid1->Indelen(Kolommen());
    } catch (const DatabaseFout&) {
        // A list that cannot be read stays as it was.
        return;
    }
    if (*instelling_.rij < 0)
        return;
    DBGrid1->Zet_Huidige_Rij(*instelling_.rij);
    gridFocus();
}

void Tabeloverzicht::Activeren()
{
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
    if (kolom <= 0 || kolom >= static_cast<int>(sorteerOplopend_.size())) {
        DBGrid1->Hele_Rij_Markeren();
        return;
    }
    // The field name comes from the table's own columns: it is a name, not
    // a value, and goes quoted into the order.
    QString naam = veld;
    naam.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    const QString richting = sorteerOplopend_[kolom] ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    QString volgorde = QLatin1Char('"') + naam + QLatin1Char('"') + richting;
    if (!instelling_.tweedeSleutel.isEmpty())
        volgorde += QStringLiteral(", ") + instelling_.tweedeSleutel + richting;
    sql_ = Zoekvraag{QStringLiteral("SELECT * FROM %1 WHERE Klantnr = ? ORDER BY %2").arg(instelling_.tabel, volgorde),
                     {Init::Klantnr}};
    sorteerOplopend_[kolom] = !sorteerOplopend_[kolom];
    Vernieuwen(sql_);
}

void Tabeloverzicht::Grid_Toets(int& KeyCode, int Shift, const std::function<void()>& wijzigen,
                                const std::function<void()>& verwijderen)
{
    if (Toets::Is_Enter(KeyCode, Shift)) {
        KeyCode = 0;
        wijzigen();
    } else if (Toets::Is_Toets(KeyCode, Shift, Toets::Delete)) {
        KeyCode = 0;
        verwijderen();
    }
}

void Tabeloverzicht::Knop_Afhandelen(const QString& sleutel, const Handelingen& handelingen)
{
    const std::pair<const char*, const std::function<void()>*> knoppen[] = {
        {"Toevoegen", &handelingen.toevoegen},     {"Wijzigen", &handelingen.wijzigen},
        {"Verwijderen", &handelingen.verwijderen}, {"Afdrukken", &handelingen.afdrukken},
        {"Annuleren", &handelingen.annuleren},
    };
    for (const auto& [naam, handeling] : knoppen) {
        if (sleutel == QLatin1String(naam) && *handeling)
            (*handeling)();
    }
}

void Tabeloverzicht::DBGrid1_KeyDown(int& KeyCode, int Shift)
{
    Grid_Toets(
        KeyCode, Shift,
        [this] {
            DBGrid1->Hele_Rij_Markeren();
            Wijzigen();
        },
        [this] {
            DBGrid1->Hele_Rij_Markeren();
            Verwijderen();
        });
}

void Tabeloverzicht::Toolbar1_ButtonClick(const QString& sleutel)
{
    Knop_Afhandelen(sleutel, {[this] { Toevoegen(); }, [this] { Wijzigen(); }, [this] { Verwijderen(); },
                              instelling_.afdrukken ? std::function<void()>([this] { Afdrukken(); }) : nullptr,
                              [this] { Annuleren(); }});
}

void Tabeloverzicht::Overdragen(QWidget* invoer, bool)
{
    Vensters::Zetten(invoer, "txtNaam", Tag());
}

void Tabeloverzicht::invoerOpenen(const QString& tag)
{
    // An entry form that is still open goes first, with its own question on
    // unsaved changes, so it never shows a record stepped to earlier in
    // place of the one handed over now; one that stays keeps its record.
    if (!Vensters::Ontladen(instelling_.invoer) || !Vensters::Geladen().contains(this))
        return;
    auto* invoer = Vensters::Laden<Tabelformulier>(instelling_.invoer);
    if (!invoer)
        return;
    invoer->Zet_Tag(tag);
    invoer->Zetten("txtSysteem", Veld("txtSysteem"));
    invoer->txtSql = sql_;
    Overdragen(invoer, tag == QLatin1String("0"));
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
    if (DBGrid1->isHidden() || rij < 0 || !sleutel.isValid()) {
        Vernieuwen(sql_);
        gridFocus();
        return;
    }
    huidigeRij_ = rij;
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
    if (!Verwijderen_Toegestaan())
        return;
    if (Melding::Toon(Verwijdervraag(), Melding::Stijl::Informatie, Melding::Knoppen::JaNee, Init::Programma_Titel,
                      this) != Melding::Antwoord::Ja) {
        gridFocus();
        return;
    }
    try {
        Init::Database_Administratie.uitvoeren(
            QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(instelling_.tabel, instelling_.sleutel),
            {DBGrid1->Waarde(instelling_.sleutel)});
    } catch (const DatabaseFout& fout) {
        Melding::Toon(QStringLiteral("De gegevens kunnen niet worden verwijderd.\n") + fout.melding(),
                      Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel, this);
        gridFocus();
        return;
    }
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
    if (DBGrid1->isHidden())
        return;
    Vernieuwen(sql);
    if (DBGrid1->isHidden())
        return;
    if (const int rij = veld.isEmpty() ? -1 : DBGrid1->Rij_Van(veld, waarde); rij >= 0)
        DBGrid1->Zet_Huidige_Rij(rij);
    rijOnthouden(DBGrid1->Huidige_Rij());
    DBGrid1->setFocus();
}
