#include "journals/cash/frmKasboek.h"

#include "journals/cash/Kasvelden.h"
#include "journals/cash/frmKasboekOvz.h"
#include "journals/common/Nummering.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "data/Journaal.h"
#include "platform/Grid.h"
#include "platform/Locale.h"
#include "platform/Melding.h"
#include "platform/Twips.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "platform/controls/Toetsen.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStyle>
#include <QVBoxLayout>

#include <limits>

namespace {

const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmKasboek"), [] { return new frmKasboek; });

template <typename F>
void stap(F&& f)
{
    try {
        f();
    } catch (const DatabaseFout&) {
    }
}

Opdrachtknop* kiesknop(const QString& naam, QWidget* ouder)
{
    auto* knop = new Opdrachtknop(QStringLiteral("..."), ouder);
    knop->setObjectName(naam);
    knop->setFocusPolicy(Qt::NoFocus);
    knop->setFixedWidth(Twips::Naar_Pixels(300));
    return knop;
}

QString tekst(const QVariant& waarde)
{
    return waarde.isNull() || !waarde.isValid() ? QString() : waarde.toString();
}

QString bedrag(const QVariant& waarde)
{
    return Locale::Bedrag(waarde.isNull() ? 0.0 : waarde.toDouble());
}

}  // namespace

frmKasboek::frmKasboek() : Formulier(Weergave::Kind)
{
    setObjectName(QStringLiteral("frmKasboek"));
    opbouwen();
    velden_ = new Kasvelden({this, txtDatum, txtBoekstuknr, cboOmschrijving, txtBedraginclBTW, txtUitgaveInclBTW,
                             cboGrootboekrekening, txtGrootboekrekening, chkBTWVerplicht, cboBTWCode, txtBTWCode,
                             txtBTWBedrag, cboRelatie, txtRelatie, txtFactuurnr, cmdGrootboek, cmdBTWCode, cmdRelatie,
                             cmdFactuur},
                            true, Teksten::Tekst_Kasboek_Boekstuknummer, Decimaal_Toets_);
    velden_->Gewijzigd = [this] {
        if (!vullen_)
            Gewijzigd_ = true;
    };
    velden_->Voltooid = [this] {
        if (Opslaan())
            Vensters::Ontladen(this);
    };
    connect(Toolbar1, &Werkbalk::Knop_Geklikt, this, &frmKasboek::Knop_Geklikt);
    Zet_Grootte(7800, 6600);
}

void frmKasboek::opbouwen()
{
    using namespace Teksten;
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);

    Toolbar1 = new Werkbalk(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    const auto beeld = [this](const char* thema, QStyle::StandardPixmap standaard) {
        return QIcon::fromTheme(QLatin1String(thema), style()->standardIcon(standaard));
    };
    Toolbar1->Knop(QStringLiteral("OpslaanSluiten"), QStringLiteral("Opslaan en Sluiten"),
                   beeld("document-save", QStyle::SP_DialogSaveButton));
    Toolbar1->Knop(QStringLiteral("OpslaanNieuw"), QStringLiteral("Opslaan en Nieuw"),
                   beeld("document-new", QStyle::SP_FileIcon));
    Toolbar1->Knop(QStringLiteral("Annuleren"), QStringLiteral("Annuleren"),
                   beeld("window-close", QStyle::SP_DialogCloseButton));
    Toolbar1->Scheiding();
    Toolbar1->Knop(QStringLiteral("Vorige"), QStringLiteral("Vorige (PgUp)"), beeld("go-previous", QStyle::SP_ArrowLeft));
    Toolbar1->Knop(QStringLiteral("Volgende"), QStringLiteral("Volgende (PgDn)"), beeld("go-next", QStyle::SP_ArrowRight));
    // New lines come from the overview's entry row only.
    Toolbar1->Knop(QStringLiteral("OpslaanNieuw"))->setVisible(false);
    indeling->addWidget(Toolbar1);

    lblKop = new QLabel(this);
    lblKop->setObjectName(QStringLiteral("lblKop"));
    QFont letter(QStringLiteral("Arial"));
    letter.setPointSizeF(12);
    letter.setBold(true);
    lblKop->setFont(letter);
    lblKop->setContentsMargins(8, 4, 8, 4);
    indeling->addWidget(lblKop);

    auto* vlak = new QWidget(this);
    auto* rij = new QGridLayout(vlak);
    rij->setContentsMargins(8, 4, 8, 8);
    txtDatum = new Tekstvak(QStringLiteral("txtDatum"), vlak);
    txtDatum->setMaxLength(10);
    txtBoekstuknr = new Tekstvak(QStringLiteral("txtBoekstuknr"), vlak);
    cboOmschrijving = new Keuzelijst(QStringLiteral("cboOmschrijving"), vlak);
    txtBedraginclBTW = new Tekstvak(QStringLiteral("txtBedraginclBTW"), vlak);
    txtUitgaveInclBTW = new Tekstvak(QStringLiteral("txtUitgaveInclBTW"), vlak);
    cboGrootboekrekening = new Keuzelijst(QStringLiteral("cboGrootboekrekening"), vlak);
    txtGrootboekrekening = new Tekstvak(QStringLiteral("txtGrootboekrekening"), vlak);
    cmdGrootboek = kiesknop(QStringLiteral("cmdGrootboek"), vlak);
    chkBTWVerplicht = new Vinkvak(QString(), vlak);
    chkBTWVerplicht->setObjectName(QStringLiteral("chkBTWVerplicht"));
    chkBTWVerplicht->hide();
    cboBTWCode = new Keuzelijst(QStringLiteral("cboBTWCode"), vlak);
    txtBTWCode = new Tekstvak(QStringLiteral("txtBTWCode"), vlak);
    cmdBTWCode = kiesknop(QStringLiteral("cmdBTWCode"), vlak);
    txtBTWBedrag = new Tekstvak(QStringLiteral("txtBTWBedrag"), vlak);
    for (int i = 0; i < 2; ++i) {
        cboRelatie[i] = new Keuzelijst(QStringLiteral("cboRelatie_%1").arg(i), vlak);
        txtRelatie[i] = new Tekstvak(QStringLiteral("txtRelatie_%1").arg(i), vlak);
        cmdRelatie[i] = kiesknop(QStringLiteral("cmdRelatie_%1").arg(i), vlak);
    }
    txtFactuurnr = new Tekstvak(QStringLiteral("txtFactuurnr"), vlak);
    cmdFactuur = kiesknop(QStringLiteral("cmdFactuur_0"), vlak);

    struct Regel {
        const char* label;
        const QString* bijschrift;
        QWidget* veld;
        Opdrachtknop* knop;
        QWidget* naast;
    };
    const Regel regels[] = {
        {"Label1", &Tekst_Datum, txtDatum, nullptr, nullptr},
        {"lblWaarde", &Tekst_Kasboek_Boekstuknummer, txtBoekstuknr, nullptr, nullptr},
        {"Label2", &Tekst_Omschrijving, cboOmschrijving, nullptr, nullptr},
        {"Label3", &Tekst_Ontvangst_Incl_BTW, txtBedraginclBTW, nullptr, nullptr},
        {"Label8", &Tekst_Uitgave_Incl_BTW, txtUitgaveInclBTW, nullptr, nullptr},
        {"Label9", &Tekst_Grootboekrekening, cboGrootboekrekening, cmdGrootboek, txtGrootboekrekening},
        {"Label12", &Tekst_BTWCode, cboBTWCode, cmdBTWCode, txtBTWCode},
        {"Label10", &Tekst_Bedrag_BTW, txtBTWBedrag, nullptr, nullptr},
        {"Label13", &Tekst_Debiteur, cboRelatie[0], cmdRelatie[0], txtRelatie[0]},
        {"Label6", &Tekst_Crediteur, cboRelatie[1], cmdRelatie[1], txtRelatie[1]},
        {"Label5", &Tekst_Factuurnr, txtFactuurnr, cmdFactuur, nullptr},
    };
    int r = 0;
    for (const Regel& regel : regels) {
        auto* label = new QLabel(*regel.bijschrift, vlak);
        label->setObjectName(QLatin1String(regel.label));
        rij->addWidget(label, r, 0);
        auto* vak = new QHBoxLayout;
        vak->setSpacing(0);
        vak->addWidget(regel.veld);
        if (regel.knop)
            vak->addWidget(regel.knop);
        vak->addStretch(0);
        rij->addLayout(vak, r, 1);
        if (regel.naast) {
            auto* naast = static_cast<Tekstvak*>(regel.naast);
            naast->setReadOnly(true);
            naast->setFocusPolicy(Qt::NoFocus);
            naast->setBackgroundRole(QPalette::Button);
            rij->addWidget(naast, r, 2);
        }
        ++r;
    }
    for (Tekstvak* b : {txtBedraginclBTW, txtUitgaveInclBTW, txtBTWBedrag})
        b->setAlignment(Qt::AlignRight);
    rij->setColumnStretch(2, 1);
    rij->setRowStretch(r, 1);
    indeling->addWidget(vlak, 1);
}

int frmKasboek::KopId() const
{
    return Veld("txtKopId").toInt();
}

void frmKasboek::Activeren()
{
    if (!Scherm_Gevuld_)
        Scherm_Vullen();
}

void frmKasboek::Form_KeyDown(int& KeyCode, int)
{
    Decimaal_Toets_ = KeyCode == Toets::Decimaal ? Toets::Decimaal : 0;
}

// ---- hand-over and filling ---------------------------------------------------------

bool frmKasboek::Openen(int kopId, const QString& systeem, const QString& dagboektype, const Zoekvraag& vraag)
{
    // Another line while this one is shown changed: the question first, so
    // that what is shown and the row a save writes stay one line.
    const bool andere = Scherm_Gevuld_ && kopId != KopId();
    if (andere && !Verlaten())
        return false;
    Zet_Tag(QString::number(kopId));
    Zetten("txtKopId", QString::number(kopId));
    Zetten("txtSysteem", systeem);
    Zetten("txtDagboektype", dagboektype.isEmpty() ? QStringLiteral("K") : dagboektype);
    Sql_ = vraag;
    Zetten("txtSql", vraag.sql);
    if (andere) {
        Navigatie_KopId_ = 0;
        Scherm_Gevuld_ = false;
    }
    Tonen();
    return true;
}

void frmKasboek::Scherm_Vullen()
{
    vullen_ = true;
    bool gevonden = false;
    bool getal = false;
    const int tag = Tag().toInt(&getal);
    if (getal) {
        stap([this] { Vernieuwen_Omschrijving(); });
        stap([this] { Vernieuwen_BTWCode(); });
        stap([this] { Vernieuwen_Grootboekrekening(); });
        stap([this] { Vernieuwen_Relatie(0); });
        stap([this] { Vernieuwen_Relatie(1); });
        stap([&] {
            QSqlQuery query = Init::Database_Administratie.uitvoeren(
                QStringLiteral("SELECT * FROM tblKop WHERE KopId = ?"), {Navigatie_KopId_ != 0 ? Navigatie_KopId_ : tag});
            if (!query.next())
                return;
            gevonden = true;
            const QSqlRecord r = query.record();
            // Writing the text a combo already shows (the VAT code that the
            // account brought) keeps its item, as no change happens.
            const auto zetten = [](Keuzelijst* lijst, const QString& waarde) {
                if (lijst->Tekst() != waarde || lijst->ListIndex() < 0)
                    lijst->Zet_Tekst(waarde);
            };
            // In this order: the stored VAT code after the account, the
            // stored VAT amount after the amounts and the code.
            velden_->Omschrijving_Ingevuld = true;
            Zetten("txtKopId", tekst(r.value(QStringLiteral("KopId"))));
            const QDate datum = Locale::Van_Iso(tekst(r.value(QStringLiteral("Datum"))));
            txtDatum->setText(datum.isValid() ? Locale::Datum(datum) : QString());
            txtBoekstuknr->setText(tekst(r.value(QStringLiteral("Boekstuknr"))));
            zetten(cboOmschrijving, tekst(r.value(QStringLiteral("Omschrijving"))));
            txtBedraginclBTW->setText(bedrag(r.value(QStringLiteral("BedragInclBTW"))));
            txtUitgaveInclBTW->setText(bedrag(r.value(QStringLiteral("BedragInclBTWUitgave"))));
            zetten(cboGrootboekrekening, tekst(r.value(QStringLiteral("Grootboekrekening"))));
            zetten(cboBTWCode, tekst(r.value(QStringLiteral("BTWCode"))));
            txtBTWBedrag->setText(bedrag(r.value(QStringLiteral("BTWBedrag"))));
            zetten(cboRelatie[0], tekst(r.value(QStringLiteral("NummerDeb"))));
            zetten(cboRelatie[1], tekst(r.value(QStringLiteral("NummerCred"))));
            txtFactuurnr->setText(tekst(r.value(QStringLiteral("Factuurnr"))));
        });
    }
    if (!gevonden)
        Velden_Initialiseren();
    Scherm_Gevuld_ = true;
    setWindowTitle(Teksten::Tekst_Kasboek_Boekstuknummers);
    lblKop->setText(Teksten::Tekst_Kasboek_Boekstuknummer + QStringLiteral(" - ") + Teksten::Tekst_Wijzigen);
    vullen_ = false;
    Gewijzigd_ = false;
    velden_->Omschrijving_Ingevuld = false;
    for (Tekstvak* veld : {txtDatum, txtBoekstuknr, txtBedraginclBTW, txtUitgaveInclBTW, txtBTWBedrag})
        veld->selectAll();
    txtDatum->setFocus(Qt::OtherFocusReason);
}

void frmKasboek::Velden_Initialiseren()
{
    Zetten("txtKopId", QStringLiteral("0"));
    stap([this] {
        const Dagboek::Journaalregel regel = Dagboek::Hoogste_Boekstuknr(QStringLiteral("K"));
        txtBoekstuknr->setText(regel.gevonden ? QString::number(Dagboek::Volgend_Nummer(
                                                    regel.Boekstuknr, Init::Vandaag().year(), QStringLiteral("0001")))
                                              : QString::number(Dagboek::Eerste_Nummer(Init::Vandaag().year(),
                                                                                       QStringLiteral("0001"))));
    });
    for (Tekstvak* veld : {txtDatum, txtUitgaveInclBTW, txtBedraginclBTW})
        veld->clear();
}

void frmKasboek::Vernieuwen_Omschrijving()
{
    cboOmschrijving->Clear();
    for (const QString& omschrijving : Dagboek::Omschrijvingen(QStringLiteral("K")))
        cboOmschrijving->AddItem(omschrijving);
}

void frmKasboek::Vernieuwen_BTWCode()
{
    velden_->Vernieuwen_BTWCode();
}

void frmKasboek::Vernieuwen_Grootboekrekening()
{
    velden_->Vernieuwen_Grootboekrekening();
}

void frmKasboek::Vernieuwen_Relatie(int index)
{
    velden_->Vernieuwen_Relatie(index);
}

bool frmKasboek::Controleer_Regel()
{
    return velden_->Controleer_Regel();
}

// ---- saving ------------------------------------------------------------------------

bool frmKasboek::Opslaan()
{
    Journaalregel regel = velden_->Waarden();
    const QString nummer = txtBoekstuknr->text();
    const auto melding = [&](const QString& tekst) {
        Melding::Toon(tekst, Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
    };
    // A field that no longer reads (changed after the whole-line check)
    // goes back through the check rather than into the journal.
    if (!regel.Boekstuknr || !regel.Datum || !regel.Grootboekrekening || !regel.BTWCode) {
        Controleer_Regel();
        return false;
    }
    regel.KopId = KopId();
    regel.Nummer = 0;
    using K = Journaal::Kolom;
    const Journaal::Kolommen kolommen = {K::Boekstuknr, K::Datum,     K::BedragInclBTW, K::BedragInclBTWUitgave,
                                         K::Omschrijving, K::Grootboekrekening, K::BTWCode, K::BTWBedrag,
                                         K::Nummer,     K::NummerDeb, K::NummerCred, K::Factuurnr};
    try {
        if (Journaal::Bijwerken(regel, kolommen) == Journaal::Uitkomst::Verdwenen) {
            melding(QStringLiteral("De kasboekregel ") + nummer +
                    QStringLiteral(" bestaat niet meer en kan niet worden opgeslagen."));
            return false;
        }
    } catch (const DatabaseFout& fout) {
        melding(QStringLiteral("De kasboekregel ") + nummer + QStringLiteral(" kan niet worden opgeslagen.\n\n") +
                fout.melding());
        return false;
    }
    Gewijzigd_ = false;
    Scherm_Gevuld_ = true;
    Overzicht_Vernieuwen();
    return true;
}

void frmKasboek::Overzicht_Vernieuwen()
{
    auto* overzicht = qobject_cast<frmKasboekOvz*>(Vensters::Zoeken(QStringLiteral("frmKasboekOvz")));
    if (!overzicht || overzicht->DBGrid1->isHidden())
        return;
    overzicht->Vernieuwen(Sql_);
    std::optional<int> positie;
    stap([&] { positie = Dagboek::Positie_Van(Sql_.leeg() ? overzicht->Sql_Overzicht() : Sql_, KopId()); });
    if (!positie)
        return;
    Init::Rij_Kasboek = *positie <= std::numeric_limits<short>::max() ? short(*positie) : short(-1);
    overzicht->DBGrid1->Zet_Huidige_Rij(*positie);
    if (overzicht->DBGrid1->isVisible())
        overzicht->DBGrid1->setFocus(Qt::OtherFocusReason);
}

// ---- toolbar, stepping and leaving ---------------------------------------------------

void frmKasboek::Knop_Geklikt(const QString& sleutel)
{
    if (sleutel == QLatin1String("OpslaanSluiten")) {
        if (Controleer_Regel() && Opslaan())
            Vensters::Ontladen(this);
    } else if (sleutel == QLatin1String("Annuleren")) {
        Annuleren();
    } else if (sleutel == QLatin1String("Vorige")) {
        Vorige();
    } else if (sleutel == QLatin1String("Volgende")) {
        Volgende();
    }
}

void frmKasboek::Annuleren()
{
    Vensters::Ontladen(this);
}

bool frmKasboek::Verlaten()
{
    if (!Gewijzigd_)
        return true;
    const QString vraag = QStringLiteral("De ") + Teksten::Tekst_Kasboek_Boekstuknummer + QLatin1Char(' ') +
                          txtBoekstuknr->text() + QStringLiteral(" is gewijzigd.\r\nWilt u de wijzigingen opslaan?");
    switch (Melding::Toon(vraag, Melding::Stijl::Informatie, Melding::Knoppen::JaNeeAnnuleren, Init::Programma_Titel,
                          this)) {
    case Melding::Antwoord::Ja: return Controleer_Regel() && Opslaan();
    case Melding::Antwoord::Nee: return true;
    default: return false;
    }
}

bool frmKasboek::Mag_Sluiten()
{
    return Verlaten();
}

void frmKasboek::Vorige()
{
    Stappen(-1);
}

void frmKasboek::Volgende()
{
    Stappen(1);
}

void frmKasboek::Stappen(int richting)
{
    if (!Verlaten())
        return;
    if (const std::optional<int> kopId = Dagboek::Stap(this, Sql_, KopId(), richting)) {
        Navigatie_KopId_ = *kopId;
        Scherm_Vullen();
    }
}
