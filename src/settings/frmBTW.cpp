/*
 * Builds the VAT code entry form on the shared table form. Keys are filtered, and Enter moves from
 * code to percentage to description and then saves. Lezen fills the fields from BTWCodes and locks
 * the percentage and description of a fixed code. Rij_Lezen and Als_Opgeslagen give the stored row
 * and the typed row in Rijvelden order. The code and the percentage are checked before Schrijven
 * inserts or updates through BTWCodes.
 */
#include "settings/frmBTW.h"

#include "settings/BTWCodes.h"

#include "core/Teksten.h"
#include "core/Utility.h"
#include "platform/Locale.h"
#include "platform/Vensters.h"
#include "platform/controls/Tekstvak.h"

#include <QGridLayout>
#include <QLabel>

namespace {
// Registered at static initialisation, so the window registry can create the form by the name
// frmBTW.
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmBTW"), [] { return new frmBTW; });

// A code's fields in the order of Rijvelden.
QStringList velden(const BTWCodes::Gegevens& g)
{
    return {g.code, g.percentage, g.omschrijving};
}

}  // namespace

frmBTW::frmBTW()
    : Tabelformulier({QStringLiteral("frmBTW"), QStringLiteral("frmBTWOvz"), QStringLiteral("BTWId")}),
      txtBTWCode(new Tekstvak(QStringLiteral("txtBTWCode"), this)),
      txtBTWPct(new Tekstvak(QStringLiteral("txtBTWPct"), this)),
      txtOmschrijving(new Tekstvak(QStringLiteral("txtOmschrijving"), this)),
      lblWaarde(Label_Maken(QStringLiteral("lblWaarde"))),
      Label1(Label_Maken(QStringLiteral("Label1"))),
      Label3(Label_Maken(QStringLiteral("Label3")))
{
    // A percentage changed alone is a change too: closing asks before it is lost.
    for (Tekstvak* vak : {txtBTWCode, txtBTWPct, txtOmschrijving})
        connect(vak, &Tekstvak::Change, this, [this] { Wijziging(); });
    // Every key typed in the code goes through Utility::Alleen_Cijfers, which decides what reaches
    // the field.
    connect(txtBTWCode, &Tekstvak::KeyPress, this,
            [](int& KeyAscii) { KeyAscii = Utility::Alleen_Cijfers(static_cast<short>(KeyAscii)); });
    // A '.' becomes ',' only when KeyDown has just flagged the keypad's decimal key. A '.' or ','
    // typed any other way passes as it is, and every other key goes through the digit filter.
    connect(txtBTWPct, &Tekstvak::KeyPress, this, [this](int& KeyAscii) {
        if (KeyAscii == '.' && decimaalToets_)
            KeyAscii = ',';
        else if (KeyAscii != '.' && KeyAscii != ',')
            KeyAscii = Utility::Alleen_Cijfers(static_cast<short>(KeyAscii));
    });

    // A disabled percentage means a fixed code with nothing more to type, so Enter on a valid code
    // saves and closes at once.
    Bij_Enter(txtBTWCode, [this] {
        if (!Controleer_BTWCode())
            return;
        txtBTWPct->selectAll();
        if (txtBTWPct->isEnabled())
            txtBTWPct->setFocus();
        else
            Opslaan_En_Sluiten();
    });
    // Enter is caught in KeyDown and set to 0 so it goes no further. The same handler records
    // whether this key was the keypad decimal key, which the KeyPress handler above reads.
    connect(txtBTWPct, &Tekstvak::KeyDown, this, [this](int& KeyCode, int Shift) {
        decimaalToets_ = KeyCode == Toets::Decimaal;
        if (!Toets::Is_Enter(KeyCode, Shift))
            return;
        KeyCode = 0;
        if (Controleer_BTWPct())
            txtOmschrijving->setFocus();
    });
    Bij_Enter(txtOmschrijving, [this] { Opslaan_En_Sluiten(); });

    auto* velden = new QGridLayout;
    velden->addWidget(lblWaarde, 0, 0);
    velden->addWidget(txtBTWCode, 0, 1);
    velden->addWidget(Label3, 1, 0);
    velden->addWidget(txtBTWPct, 1, 1);
    velden->addWidget(new QLabel(QStringLiteral("%"), this), 1, 2);
    velden->addWidget(Label1, 2, 0);
    velden->addWidget(txtOmschrijving, 2, 1, 1, 2);
    Indelen(velden);
}

bool frmBTW::Lezen(int id)
{
    // Both fields are enabled again first, so a lock from a previous fixed code does not carry
    // over to this row. A missing row returns false with both fields open.
    txtBTWPct->setEnabled(true);
    txtOmschrijving->setEnabled(true);
    const std::optional<BTWCodes::Gegevens> g = BTWCodes::Lezen(id);
    if (!g)
        return false;
    Rij_Tonen(velden(*g));
    if (g->vast) {
        // The VAT return relies on the percentage and the description.
        txtBTWPct->setEnabled(false);
        txtOmschrijving->setEnabled(false);
    }
    return true;
}

void frmBTW::Legen()
{
    // A code the opener put in stays.
    txtBTWPct->setEnabled(true);
    txtOmschrijving->setEnabled(true);
    txtOmschrijving->clear();
    // A new code starts at 0 percent, a value Controleer_BTWPct accepts.
    txtBTWPct->setText(QStringLiteral("0"));
}

void frmBTW::Na_Vullen()
{
    Label1->setText(Teksten::Tekst_Omschrijving);
    Label2->setText(Teksten::Tekst_Waarde_En_Omschrijving);
    Label3->setText(Teksten::Tekst_Perc);
    lblWaarde->setText(Teksten::Tekst_BTWCode);
    txtBTWCode->setFocus();
}

void frmBTW::Nieuw_Legen()
{
    txtBTWCode->clear();
    txtOmschrijving->clear();
    // Unlike Legen, this leaves the percentage empty, so it must be typed before the check passes.
    txtBTWPct->clear();
    txtBTWCode->setFocus();
}

QString frmBTW::Vraag_Naam() const
{
    return txtBTWCode->text() + QStringLiteral(" - ") + txtOmschrijving->text();
}

QList<frmBTW::Rijveld> frmBTW::Rijvelden() const
{
    return {{txtBTWCode, Teksten::Tekst_BTWCode},
            {txtBTWPct, Teksten::Tekst_BTW_Percentage},
            {txtOmschrijving, Teksten::Tekst_Omschrijving}};
}

std::optional<QStringList> frmBTW::Rij_Lezen(int id) const
{
    const std::optional<BTWCodes::Gegevens> g = BTWCodes::Lezen(id);
    if (!g)
        return std::nullopt;
    return velden(*g);
}

// The typed values pass through BTWCodes::Als_Opgeslagen and come back in Rijvelden order, the
// same order Rij_Lezen gives for the stored row.
QStringList frmBTW::Als_Opgeslagen(const QStringList& invoer) const
{
    return velden(BTWCodes::Als_Opgeslagen({invoer.value(0), invoer.value(1), invoer.value(2)}));
}

bool frmBTW::Controleer_Velden()
{
    return Controleer_BTWCode() && Controleer_BTWPct();
}

bool frmBTW::Controleer_BTWCode()
{
    // The key of the row being edited, when it has one, lets Code_Bezet leave that row out, so
    // keeping its own code is not a clash.
    const std::optional<int> eigen = id_.isEmpty() ? std::nullopt : std::optional<int>(id_.toInt());
    return Controleer_Uniek(txtBTWCode, Teksten::Tekst_BTWCode,
                            [eigen](const QString& code) { return BTWCodes::Code_Bezet(code, eigen); },
                            QStringLiteral("De BTW-Code kan niet worden gecontroleerd."));
}

bool frmBTW::Controleer_BTWPct()
{
    const QString pct = txtBTWPct->text().trimmed();
    if (pct.isEmpty()) {
        melden(Teksten::Tekst_BTW_Percentage + Teksten::Tekst_Moet_Worden_Ingevuld, txtBTWPct);
        return false;
    }
    const std::optional<double> waarde = Locale::Getal_Lezen(pct);
    if (!waarde) {
        melden(Teksten::Tekst_BTW_Percentage + Teksten::Tekst_Is_Onjuist, txtBTWPct);
        return false;
    }
    // Both bounds are allowed: 0 and 100 pass, while 101 or -1 get the bounds message.
    if (*waarde < 0 || *waarde > 100) {
        melden(Teksten::Tekst_BTW_Percentage_Grenzen, txtBTWPct);
        return false;
    }
    return true;
}

bool frmBTW::Schrijven()
{
    // The texts are passed as typed. Toevoegen_Of_Wijzigen chooses insert or update and is given
    // the message for a row that has gone.
    const BTWCodes::Gegevens gegevens{txtBTWCode->text(), txtBTWPct->text(), txtOmschrijving->text()};
    Toevoegen_Of_Wijzigen([&] { return BTWCodes::Toevoegen(gegevens); },
                          [&](int id) { return BTWCodes::Wijzigen(id, gegevens); },
                          QStringLiteral("De BTW-Code is niet meer aanwezig."));
    return true;
}

QPair<QString, QVariant> frmBTW::Zoeken_Na_Opslaan() const
{
    // A new code has no key yet: the overview keeps the row its refresh chose.
    if (id_.isEmpty())
        return {};
    return {QStringLiteral("BTWId"), QVariant(id_.toLongLong())};
}
