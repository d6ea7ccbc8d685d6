/*
 * Builds the journal number entry form on the shared table form: a number of up to three
 * characters, a type chosen from I, V, K, B and G, a description, a bank account and a digits-only
 * contra account. Enter walks through the fields in that order, and the last one saves and closes.
 * The number must be unique among the other rows and the type must be one of the five letters
 * before Schrijven inserts or updates through Dagboeknummers. Rij_Lezen and Als_Opgeslagen give
 * rows in Rijvelden order, which differs from the field order of Dagboeknummers::Gegevens.
 */
#include "settings/frmDagboek.h"

#include "settings/Dagboeknummers.h"

#include "core/Teksten.h"
#include "core/Utility.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Tekstvak.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace {
// Registered at static initialisation, so the window registry can create the form by the name
// frmDagboek.
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmDagboek"), [] { return new frmDagboek; });
}  // namespace

// ---- the journal number -------------------------------------------------------------------

frmDagboek::frmDagboek()
    : Tabelformulier({QStringLiteral("frmDagboek"), QStringLiteral("frmDagboekOvz"),
                      QStringLiteral("DagboeknummerId")}),
      txtDagboeknummer(new Tekstvak(QStringLiteral("txtDagboeknummer"), this)),
      txtDagboektype(new Keuzelijst(QStringLiteral("txtDagboektype"), this)),
      txtOmschrijving(new Tekstvak(QStringLiteral("txtOmschrijving"), this)),
      txtBankrekeningnr(new Tekstvak(QStringLiteral("txtBankrekeningnr"), this)),
      txtTegenrekening(new Tekstvak(QStringLiteral("txtTegenrekening"), this)),
      lblWaarde(Label_Maken(QStringLiteral("lblWaarde"))),
      Label1(Label_Maken(QStringLiteral("Label1"))),
      Label3(Label_Maken(QStringLiteral("Label3")))
{
    txtDagboeknummer->setMaxLength(3);
    txtOmschrijving->setMaxLength(255);
    txtBankrekeningnr->setMaxLength(20);
    // An IBAN is shown whole.
    txtBankrekeningnr->setMinimumWidth(txtBankrekeningnr->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 22);
    // Nine digits always fit the contra account's 32-bit column.
    txtTegenrekening->setMaxLength(9);
    // The five types become list items, and ListIndex -1 leaves none chosen, so a new journal must
    // pick one.
    for (const char* type : {"I", "V", "K", "B", "G"})
        txtDagboektype->AddItem(QLatin1String(type));
    txtDagboektype->Zet_ListIndex(-1);

    for (Tekstvak* vak : {txtDagboeknummer, txtOmschrijving, txtBankrekeningnr, txtTegenrekening})
        connect(vak, &Tekstvak::Change, this, [this] { Wijziging(); });
    // A changed journal type is a change too: it is not lost without asking.
    connect(txtDagboektype, &Keuzelijst::Change, this, [this] { Wijziging(); });
    connect(txtDagboektype, &Keuzelijst::Click, this, [this] { Wijziging(); });
    // The contra account takes only what Utility::Alleen_Cijfers lets through, which keeps it
    // numeric.
    connect(txtTegenrekening, &Tekstvak::KeyPress, this,
            [](int& KeyAscii) { KeyAscii = Utility::Alleen_Cijfers(static_cast<short>(KeyAscii)); });

    // On a valid number the whole type text is selected, so typing a letter replaces it.
    Bij_Enter(txtDagboeknummer, [this] {
        if (Controleer_Dagboeknummer()) {
            txtDagboektype->Zet_SelStart(0);
            txtDagboektype->Zet_SelLength(txtDagboektype->Tekst().size());
            txtDagboektype->setFocus();
        }
    });
    Bij_Enter(txtDagboektype, [this] {
        if (Controleer_Dagboektype())
            txtOmschrijving->setFocus();
    });
    Bij_Enter(txtOmschrijving, [this] { txtBankrekeningnr->setFocus(); });
    Bij_Enter(txtBankrekeningnr, [this] { txtTegenrekening->setFocus(); });
    // The contra account is the last field, so Enter there saves and closes.
    Bij_Enter(txtTegenrekening, [this] { Opslaan_En_Sluiten(); });

    // The ampersand makes the letter a shortcut, and setBuddy sends that shortcut's focus to the
    // field.
    auto* label5 = new QLabel(QStringLiteral("&Giro-/Bankrekeningnummer"), this);
    label5->setBuddy(txtBankrekeningnr);
    auto* label8 = new QLabel(QStringLiteral("&Tegenrekening"), this);
    label8->setBuddy(txtTegenrekening);
    auto* velden = new QGridLayout;
    velden->addWidget(lblWaarde, 0, 0);
    velden->addWidget(txtDagboeknummer, 0, 1);
    velden->addWidget(Label3, 1, 0);
    velden->addWidget(txtDagboektype, 1, 1);
    velden->addWidget(new QLabel(QStringLiteral("I=Inkoopboek, V=Verkoopboek, K=Kasboek, B=Bankboek, G=Giroboek"), this),
                      1, 2);
    velden->addWidget(Label1, 2, 0);
    velden->addWidget(txtOmschrijving, 2, 1, 1, 2);
    velden->addWidget(label5, 3, 0);
    velden->addWidget(txtBankrekeningnr, 3, 1);
    velden->addWidget(new QLabel(QStringLiteral("(Alleen van toepassing bij giro-/bankboek)"), this), 3, 2);
    velden->addWidget(label8, 4, 0);
    velden->addWidget(txtTegenrekening, 4, 1);
    velden->addWidget(new QLabel(QStringLiteral("(Alleen van toepassing bij giro-/bank- en kasboek)"), this), 4, 2);
    Indelen(velden);
}

QList<frmDagboek::Rijveld> frmDagboek::Rijvelden() const
{
    // Rij_Lezen and Als_Opgeslagen must return their lists in this order.
    return {{txtDagboeknummer, Teksten::Tekst_Dagboeknummer},
            {txtOmschrijving, Teksten::Tekst_Omschrijving},
            {txtDagboektype, Teksten::Tekst_Dagboektype},
            {txtBankrekeningnr, QStringLiteral("Giro-/Bankrekeningnummer")},
            {txtTegenrekening, QStringLiteral("Tegenrekening")}};
}

std::optional<QStringList> frmDagboek::Rij_Lezen(int id) const
{
    const std::optional<Dagboeknummers::Gegevens> g = Dagboeknummers::Lezen(id);
    // A row that has gone gives nothing; otherwise its fields are returned in Rijvelden order.
    if (!g)
        return std::nullopt;
    return QStringList{g->dagboeknummer, g->omschrijving, g->dagboektype, g->bankrekeningnr, g->tegenrekening};
}

QStringList frmDagboek::Als_Opgeslagen(const QStringList& invoer) const
{
    // In the order of Rijvelden: number, description, type, bank, contra.
    const Dagboeknummers::Gegevens g = Dagboeknummers::Als_Opgeslagen(
        {invoer.value(0), invoer.value(2), invoer.value(1), invoer.value(3), invoer.value(4)});
    // Gegevens holds the type before the description, so entries 2 and 1 were swapped going in and
    // are swapped back into Rijvelden order here.
    return {g.dagboeknummer, g.omschrijving, g.dagboektype, g.bankrekeningnr, g.tegenrekening};
}

void frmDagboek::Legen()
{
    // Every field is emptied, the number included, and the type is set to empty text.
    txtDagboeknummer->clear();
    txtOmschrijving->clear();
    txtDagboektype->Zet_Tekst(QString());
    txtBankrekeningnr->clear();
    txtTegenrekening->clear();
}

void frmDagboek::Na_Vullen()
{
    Label1->setText(Teksten::Tekst_Omschrijving);
    Label2->setText(Teksten::Tekst_Waarde_En_Omschrijving);
    Label3->setText(Teksten::Tekst_Dagboektype);
    lblWaarde->setText(Teksten::Tekst_Dagboeknummer);
    txtDagboeknummer->setFocus();
}

void frmDagboek::Nieuw_Legen()
{
    // Reuses Legen and only adds focus on the number.
    Legen();
    txtDagboeknummer->setFocus();
}

QString frmDagboek::Vraag_Naam() const
{
    return txtDagboeknummer->text() + QStringLiteral(" - ") + txtOmschrijving->text();
}

bool frmDagboek::Controleer_Velden()
{
    // The type is checked only once the number passes, so only one message shows.
    return Controleer_Dagboeknummer() && Controleer_Dagboektype();
}

bool frmDagboek::Controleer_Dagboeknummer()
{
    // For an existing row, its own key lets Nummer_Bezet skip it, so saving an unchanged number is
    // not a clash.
    const std::optional<int> eigen = Bestaand_Record() ? std::optional<int>(id_.toInt()) : std::nullopt;
    return Controleer_Uniek(txtDagboeknummer, Teksten::Tekst_Dagboeknummer,
                            [eigen](const QString& nummer) { return Dagboeknummers::Nummer_Bezet(nummer, eigen); },
                            QStringLiteral("Het dagboek nummer kan niet worden gecontroleerd."));
}

bool frmDagboek::Controleer_Dagboektype()
{
    const QString type = txtDagboektype->Tekst();
    // Only the emptiness test uses the trimmed text. The list test compares the text as it stands,
    // so "V " is reported as wrong rather than read as V.
    const QString kort = type.trimmed();
    if (kort.isEmpty()) {
        melden(Teksten::Tekst_Dagboektype + Teksten::Tekst_Moet_Worden_Ingevuld, txtDagboektype);
        return false;
    }
    static const QStringList typen{QStringLiteral("V"), QStringLiteral("I"), QStringLiteral("K"), QStringLiteral("B"),
                                   QStringLiteral("G")};
    if (!typen.contains(type)) {
        melden(Teksten::Tekst_Dagboektype + Teksten::Tekst_Is_Onjuist, txtDagboektype);
        return false;
    }
    return true;
}

bool frmDagboek::Schrijven()
{
    // Gegevens takes its fields in the order number, type, description, bank account, contra
    // account.
    const Dagboeknummers::Gegevens gegevens{txtDagboeknummer->text(), txtDagboektype->Tekst(), txtOmschrijving->text(),
                                            txtBankrekeningnr->text(), txtTegenrekening->text()};
    Toevoegen_Of_Wijzigen([&] { return Dagboeknummers::Toevoegen(gegevens); },
                          [&](int id) { return Dagboeknummers::Wijzigen(id, gegevens); },
                          QStringLiteral("Het dagboek nummer is niet meer aanwezig."));
    return true;
}

QPair<QString, QVariant> frmDagboek::Zoeken_Na_Opslaan() const
{
    // The overview is searched by the typed number rather than the key, and the number is known
    // for a new journal too.
    return {QStringLiteral("Dagboeknummer"), QVariant(txtDagboeknummer->text())};
}
