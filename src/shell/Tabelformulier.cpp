/*
 * Template base for a form that adds or edits one table row, instantiated for Dialoog and
 * Formulier. Scherm_Vullen reads the record named by the Tag, or by the navigation target, and
 * keeps a copy of its fields in gelezen_. Opslaan first merges that copy with the row as it is now
 * (Bijwerken_Naar_Rij, via Rijkopie), then checks, writes and reads the row back, and refreshes
 * the overview window. Closing, Annuleren and paging all go through the save question and
 * Na_Vraag. The flags bestaand_, gewijzigd_, nietVragen_, gesloten_ and gevuld_ carry this state
 * between calls; Toestand_Herstellen resets them when a closed form is used again.
 */
#include "shell/Tabelformulier.h"

#include "shell/Rijkopie.h"
#include "shell/Tabeloverzicht.h"

#include "core/Algemeen.h"
#include "core/Navigatie.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <type_traits>
#include <utility>

namespace {

// Tag and caption for each toolbar button. The null pair becomes a separator between the save
// buttons and the paging buttons. The tags are the strings that Toolbar1_ButtonClick,
// Toestand_Herstellen and Scherm_Vullen compare against.
const char* const knoppen[][2] = {
    {"OpslaanSluiten", "Opslaan en Sluiten"},
    {"OpslaanNieuw", "Opslaan en Nieuw"},
    {"Annuleren", "Annuleren"},
    {nullptr, nullptr},
    {"Vorige", "Vorige (PgUp)"},
    {"Volgende", "Volgende (PgDn)"},
};

}  // namespace

// Builds only the toolbar and the two heading labels, and routes button clicks to
// Toolbar1_ButtonClick; the layout itself is made later by Indelen, from the field grid the
// derived form passes in.
template <class Venster>
Tabelformulierbasis<Venster>::Tabelformulierbasis(const Instelling& instelling)
    : Toolbar1(new Werkbalk(this)), lblKop(new QLabel(this)), Label2(new QLabel(this)), instelling_(instelling)
{
    this->setObjectName(instelling.naam);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    for (const auto& knop : knoppen) {
        if (!knop[0]) {
            Toolbar1->Scheiding();
            continue;
        }
        // The caption also serves as the tooltip.
        Toolbar1->Knop(QLatin1String(knop[0]), QLatin1String(knop[1]))->setToolTip(QLatin1String(knop[1]));
    }
    QObject::connect(Toolbar1, &Werkbalk::Knop_Geklikt, this,
                     [this](const QString& tag) { Toolbar1_ButtonClick(tag); });
    lblKop->setObjectName(QStringLiteral("lblKop"));
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont kop = lblKop->font();
    kop.setBold(true);
    kop.setPointSize(16);
    lblKop->setFont(kop);
}

template <class Venster>
void Tabelformulierbasis<Venster>::Indelen(QGridLayout* velden)
{
    // Column 2 of the field grid takes all the spare width.
    velden->setColumnStretch(2, 1);
    auto* indeling = new QVBoxLayout(this);
    // As the layout's menu bar, the toolbar sits along the top edge of the window, above the
    // headings.
    indeling->setMenuBar(Toolbar1);
    indeling->addWidget(lblKop);
    indeling->addWidget(Label2);
    indeling->addLayout(velden);
    indeling->addStretch();
    // At least as wide as the fields and their notes ask: with this
    // system's fonts a form with long notes would squeeze its fields.
    this->resize(std::max(640, this->sizeHint().width()), 260);
}

template <class Venster>
QLabel* Tabelformulierbasis<Venster>::Label_Maken(const QString& naam)
{
    auto* label = new QLabel(this);
    label->setObjectName(naam);
    return label;
}

// A new record is inserted and its key is passed to Toegevoegd. An existing record is updated
// under id_; a false result is turned into a DatabaseFout carrying weg, which Opslaan catches and
// shows.
template <class Venster>
void Tabelformulierbasis<Venster>::Toevoegen_Of_Wijzigen(const std::function<qint64()>& toevoegen,
                                                         const std::function<bool(int)>& wijzigen, const QString& weg)
{
    if (!bestaand_)
        Toegevoegd(toevoegen());
    else if (!wijzigen(id_.toInt()))
        throw DatabaseFout(weg);
}

template <class Venster>
void Tabelformulierbasis<Venster>::melden(const QString& tekst, QWidget* veld)
{
    Algemeen::Veldmelding(veld, tekst, this);
}

template <class Venster>
void Tabelformulierbasis<Venster>::databasefout(const QString& kop, const DatabaseFout& fout)
{
    Melding::Toon(kop + QLatin1Char('\n') + fout.melding(), Melding::Stijl::Kritiek, Melding::Knoppen::OK,
                  Init::Programma_Titel, this);
}

// Passes only when the text is not blank and bezet reports it free. A database error during the
// check is shown as a note on the field and also fails the check.
template <class Venster>
bool Tabelformulierbasis<Venster>::Controleer_Uniek(Tekstvak* veld, const QString& naam,
                                                    const std::function<bool(const QString&)>& bezet,
                                                    const QString& foutkop)
{
    const QString tekst = veld->text();
    if (tekst.trimmed().isEmpty()) {
        melden(naam + Teksten::Tekst_Moet_Worden_Ingevuld, veld);
        return false;
    }
    try {
        if (bezet(tekst)) {
            melden(naam + Teksten::Tekst_Is_Reeds_Aanwezig, veld);
            return false;
        }
    } catch (const DatabaseFout& fout) {
        melden(foutkop + QLatin1Char('\n') + fout.melding(), veld);
        return false;
    }
    return true;
}

template <class Venster>
const Database& Tabelformulierbasis<Venster>::Db() const
{
    return Init::Database_Administratie;
}

// Both Fout::Lezen and Fout::Stappen give the reading heading; only Fout::Opslaan gives the saving
// one.
template <class Venster>
QString Tabelformulierbasis<Venster>::Foutkop(Fout fout) const
{
    return fout == Fout::Opslaan ? QStringLiteral("De gegevens kunnen niet worden opgeslagen.")
                                 : QStringLiteral("De gegevens kunnen niet worden gelezen.");
}

// Returns a closed form to a fresh state: no record, questions asked again, no navigation target,
// not yet filled. Every toolbar button is shown and enabled again, because Scherm_Vullen disables
// some of them depending on the record.
template <class Venster>
void Tabelformulierbasis<Venster>::Toestand_Herstellen()
{
    bestaand_ = false;
    nietVragen_ = false;
    navigatieId_ = 0;
    gesloten_ = false;
    gevuld_ = false;
    for (QAction* knop : Toolbar1->actions())
        knop->setVisible(true);
    for (const char* tag : {"OpslaanSluiten", "OpslaanNieuw", "Annuleren", "Vorige", "Volgende"})
        Toolbar1->Beschikbaar(QLatin1String(tag), true);
}

template <class Venster>
void Tabelformulierbasis<Venster>::Tonen()
{
    // A dialog is shown modeless over the main window. gevuld_ is set before show(), so showEvent
    // does not fill it as well; Activeren then fills it once.
    if constexpr (std::is_base_of_v<Dialoog, Venster>) {
        if (gesloten_)
            Toestand_Herstellen();
        modeloos_ = true;
        gevuld_ = true;  // filled below, once it shows
        QWidget* hoofd = Vensters::Zoeken(QStringLiteral("MDIHoofd"));
        // The dialog is reparented only when needed, and Qt::Dialog is kept so it remains a
        // separate window in front of the main one.
        if (hoofd && this->parentWidget() != hoofd)
            this->setParent(hoofd, this->windowFlags() | Qt::Dialog);
        this->setModal(false);
        // Closed by its close box it goes as well, after the same question.
        this->setAttribute(Qt::WA_DeleteOnClose);
        this->show();
        this->raise();
        this->activateWindow();
        Activeren();
    } else {
        Venster::Tonen();
    }
}

// Fills on every call, so activating the form again re-reads its record.
template <class Venster>
void Tabelformulierbasis<Venster>::Activeren()
{
    if (gesloten_)
        Toestand_Herstellen();
    Scherm_Vullen();
    gevuld_ = true;
}

template <class Venster>
void Tabelformulierbasis<Venster>::showEvent(QShowEvent* event)
{
    Venster::showEvent(event);
    // A dialog shown by a caller that did not activate it first.
    if constexpr (std::is_base_of_v<Dialoog, Venster>) {
        if (gesloten_)
            Toestand_Herstellen();
        // gevuld_ makes a dialog that is hidden and shown again keep its fields instead of being
        // filled a second time.
        if (!gevuld_) {
            Scherm_Vullen();
            gevuld_ = true;
        }
    }
}

template <class Venster>
void Tabelformulierbasis<Venster>::Form_KeyDown(int& KeyCode, int)
{
    Toolbar1->Bladertoets(KeyCode);
}

template <class Venster>
void Tabelformulierbasis<Venster>::Scherm_Vullen()
{
    // What the opener wrote into a field before the form showed (the first
    // field emptied, a number to start with, or a code a journal offers to
    // add).
    for (Tekstvak* vak : this->template findChildren<Tekstvak*>()) {
        // The preset value is a dynamic property named after the field's object name. It is
        // cleared after use, so a later refill does not write it again.
        const QByteArray naam = vak->objectName().toLatin1();
        const QVariant waarde = this->property(naam.constData());
        if (waarde.isValid()) {
            vak->setText(waarde.toString());
            this->setProperty(naam.constData(), QVariant());
        }
    }
    bool getal = false;
    // Example: a Tag of " 17 " gives key 17; an empty or non-numeric Tag opens the form for a new
    // record. A navigation target set by Navigeren takes precedence over the Tag.
    const int tag = this->Tag().trimmed().toInt(&getal);
    const int id = navigatieId_ != 0 ? navigatieId_ : tag;
    bool gevonden = false;
    // No record has key 0: a new record is not looked up.
    if (getal && id > 0) {
        try {
            // After a read error gevonden stays false, so the form is emptied as for a new record
            // once the message has been shown.
            gevonden = Lezen(id);
        } catch (const DatabaseFout& fout) {
            databasefout(Foutkop(Fout::Lezen), fout);
        }
    }
    if (gevonden) {
        bestaand_ = true;
        id_ = QString::number(id);
        // gelezen_ holds the fields as shown; it is the base Bijwerken_Naar_Rij merges against.
        gelezen_ = Rij_Invoer();
    } else {
        id_.clear();
        gelezen_.clear();
        Legen();
    }

    Kop_Tonen();
    // These buttons stay disabled until Toestand_Herstellen enables them again.
    if (bestaand_) {
        Toolbar1->Beschikbaar(QStringLiteral("OpslaanNieuw"), false);
    } else {
        Toolbar1->Beschikbaar(QStringLiteral("Vorige"), false);
        Toolbar1->Beschikbaar(QStringLiteral("Volgende"), false);
    }
    Na_Vullen();
    // Cleared last, after Legen, Rij_Tonen and Na_Vullen, so the form starts out unchanged
    // whatever those steps did to its fields.
    gewijzigd_ = false;
}

template <class Venster>
void Tabelformulierbasis<Venster>::Kop_Tonen()
{
    const QString kop = this->Veld("txtSysteem") + QLatin1Char(' ') +
                        (bestaand_ ? Teksten::Tekst_Wijzigen : Teksten::Tekst_Toevoegen);
    this->setWindowTitle(kop);
    lblKop->setText(kop);
}

template <class Venster>
std::optional<Zoekvraag> Tabelformulierbasis<Venster>::Vraag_Na_Opslaan(const Tabeloverzicht& overzicht) const
{
    // A form opened by another window has no query: the overview keeps its
    // own.
    return txtSql.leeg() ? overzicht.Sql_Overzicht() : txtSql;
}

// When no row is found, the fields are left untouched and false is returned.
template <class Venster>
bool Tabelformulierbasis<Venster>::Lezen(int id)
{
    const std::optional<QStringList> rij = Rij_Lezen(id);
    if (rij)
        Rij_Tonen(*rij);
    return rij.has_value();
}

template <class Venster>
QString Tabelformulierbasis<Venster>::Onderwerp() const
{
    return QStringLiteral("De ") + this->Veld("txtSysteem") + QStringLiteral(" \"") + Vraag_Naam() +
           QStringLiteral("\"");
}

// Here the input is returned unchanged, so Samenvoegen treats a field as untouched only when it is
// exactly equal to what was shown.
template <class Venster>
QStringList Tabelformulierbasis<Venster>::Als_Opgeslagen(const QStringList& invoer) const
{
    return invoer;
}

// One string per Rijveld, in order. A field of any other widget type adds nothing, which makes the
// list shorter than Rijvelden; Bijwerken_Naar_Rij then skips the merge because of its size check.
template <class Venster>
QStringList Tabelformulierbasis<Venster>::Rij_Invoer() const
{
    QStringList waarden;
    for (const Rijveld& rijveld : Rijvelden()) {
        if (const auto* lijst = qobject_cast<const Keuzelijst*>(rijveld.veld))
            waarden << lijst->Tekst();
        else if (const auto* vak = qobject_cast<const Vinkvak*>(rijveld.veld))
            waarden << QString::number(vak->Value());
        else if (const auto* tekst = qobject_cast<const QLineEdit*>(rijveld.veld))
            waarden << tekst->text();
    }
    return waarden;
}

template <class Venster>
void Tabelformulierbasis<Venster>::Rij_Tonen(const QStringList& waarden)
{
    // Stops at the shorter of the two lists, and writes only values that differ, so a field
    // already showing the value is left alone.
    const QList<Rijveld> velden = Rijvelden();
    for (qsizetype i = 0; i < velden.size() && i < waarden.size(); ++i) {
        QWidget* veld = velden[i].veld;
        const QString& waarde = waarden[i];
        if (auto* lijst = qobject_cast<Keuzelijst*>(veld)) {
            if (lijst->Tekst() != waarde)
                lijst->Zet_Tekst(waarde);
        } else if (auto* vak = qobject_cast<Vinkvak*>(veld)) {
            if (QString::number(vak->Value()) != waarde)
                vak->Zet_Value(waarde.toInt());
        } else if (auto* tekst = qobject_cast<QLineEdit*>(veld)) {
            if (tekst->text() != waarde)
                tekst->setText(waarde);
        }
    }
}

// After an update, the row is read back so that the form shows, and remembers, the values in the
// form the row stores them. Example: typed "12" read back as "12,00".
template <class Venster>
void Tabelformulierbasis<Venster>::Opgeslagen_Houden()
{
    std::optional<QStringList> rij;
    try {
        rij = Rij_Lezen(id_.toInt());
    } catch (const DatabaseFout&) {
        // The record saved just now cannot be read back: the form keeps
        // what it wrote, which a later save compares as stored.
    }
    if (rij)
        Rij_Tonen(*rij);
    gelezen_ = rij ? Rij_Invoer() : Als_Opgeslagen(Rij_Invoer());
}

// True means go on and write; false means stop without writing. A new record, or a copy whose
// length differs from the fields, skips the merge.
template <class Venster>
bool Tabelformulierbasis<Venster>::Bijwerken_Naar_Rij()
{
    const QList<Rijveld> velden = Rijvelden();
    if (!bestaand_ || gelezen_.size() != velden.size())
        return true;
    // After Yes the row is read and merged once more. The loop ends when no clash is left, or when
    // the user answers No or Annuleren.
    for (;;) {
        const std::optional<QStringList> nu = Rij_Lezen(id_.toInt());
        // A record that has gone is reported by the write.
        if (!nu)
            return true;
        const QStringList invoer = Rij_Invoer();
        const Rijkopie::Samenvoeging samen = Rijkopie::Samenvoegen(gelezen_, invoer, *nu, Als_Opgeslagen(invoer));
        // From here the record as it is now is what the user's changes go
        // over; a user who stays (Annuleren) keeps the form as it was,
        // compared with what it showed.
        const QStringList getoond = std::exchange(gelezen_, *nu);
        if (samen.botsingen.isEmpty()) {
            Rij_Tonen(samen.velden);
            return true;
        }
        QStringList namen;
        for (const Rijveld& rijveld : velden)
            namen << rijveld.naam;
        const Melding::Antwoord antwoord =
            Melding::Toon(Rijkopie::Vraag_Botsing(Onderwerp(), namen, invoer, *nu, samen.botsingen),
                          Melding::Stijl::Vraag, Melding::Knoppen::JaNeeAnnuleren, Init::Programma_Titel, this);
        // Annuleren leaves the fields as the user typed them and restores the old copy, so the
        // next save runs the same comparison again.
        if (antwoord == Melding::Antwoord::Annuleren) {
            gelezen_ = getoond;
            return false;
        }
        // Example: the user typed "B" in a clashing field and the row now holds "C". The form
        // shows "C" there, keeps the user's other edits and writes nothing yet.
        if (antwoord != Melding::Antwoord::Ja) {
            // The new values in the clashing fields; what else the user
            // changed stays, to be saved.
            QStringList tonen = samen.velden;
            for (const int i : samen.botsingen)
                tonen[i] = (*nu)[i];
            Rij_Tonen(tonen);
            return false;
        }
        // Yes: the user's values go over the record; it is read once more,
        // for what changed while the question stood.
        Rij_Tonen(samen.velden);
    }
}

// The merge runs before Controleer_Velden, so the checks see the merged values. A new record is
// not read back here; Na_Vraag does that when it needs the record.
template <class Venster>
bool Tabelformulierbasis<Venster>::Opslaan()
{
    try {
        if (!Bijwerken_Naar_Rij())
            return false;
    } catch (const DatabaseFout& fout) {
        databasefout(Foutkop(Fout::Opslaan), fout);
        return false;
    }
    if (!Controleer_Velden())
        return false;
    // Zeroed so that Na_Vraag can tell whether this save inserted a record.
    toegevoegd_ = 0;
    try {
        if (!Schrijven())
            return false;
    } catch (const DatabaseFout& fout) {
        databasefout(Foutkop(Fout::Opslaan), fout);
        return false;
    }
    if (bestaand_)
        Opgeslagen_Houden();
    gewijzigd_ = false;
    // The overview is looked up by the window name in instelling_; when no such window is open,
    // nothing is refreshed.
    if (auto* overzicht = qobject_cast<Tabeloverzicht*>(Vensters::Zoeken(instelling_.overzicht))) {
        if (const std::optional<Zoekvraag> vraag = Vraag_Na_Opslaan(*overzicht)) {
            const auto [veld, waarde] = Zoeken_Na_Opslaan();
            overzicht->Na_Opslaan(*vraag, veld, waarde);
        }
    }
    return true;
}

template <class Venster>
void Tabelformulierbasis<Venster>::Opslaan_En_Sluiten()
{
    if (!Opslaan())
        return;
    // Keeps Mag_Eindigen from asking again. For a modal dialog it also makes Ontladen finish with
    // Accepted.
    nietVragen_ = true;
    Ontladen();
}

template <class Venster>
void Tabelformulierbasis<Venster>::Toolbar1_ButtonClick(const QString& tag)
{
    if (tag == QLatin1String("OpslaanSluiten")) {
        Opslaan_En_Sluiten();
    } else if (tag == QLatin1String("OpslaanNieuw")) {
        if (!Opslaan())
            return;
        // Still a form for a new record: the next save inserts again. The
        // emptied form counts as changed: leaving it asks.
        id_.clear();
        Nieuw_Legen();
    } else if (tag == QLatin1String("Annuleren")) {
        // Ontladen asks whether to save first when the form has changed.
        Ontladen();
    } else if (tag == QLatin1String("Vorige")) {
        Navigeren(true);
    } else if (tag == QLatin1String("Volgende")) {
        Navigeren(false);
    }
}

template <class Venster>
Melding::Antwoord Tabelformulierbasis<Venster>::Vraag_Opslaan()
{
    return Melding::Toon(QStringLiteral("De ") + this->Veld("txtSysteem") + QStringLiteral(" \"") + Vraag_Naam() +
                             QStringLiteral("\" is gewijzigd.\r\nWilt u de wijzigingen opslaan?"),
                         Melding::Stijl::Informatie, Melding::Knoppen::JaNeeAnnuleren, Init::Programma_Titel, this);
}

// The answer to the save question: Yes saves, No lets the changes go,
// Cancel stays. True when the form may go on (leave the record or close).
template <class Venster>
bool Tabelformulierbasis<Venster>::Na_Vraag(Melding::Antwoord antwoord)
{
    switch (antwoord) {
    case Melding::Antwoord::Ja:
        if (!Opslaan())
            return false;
        // A new record saved here while the form stays open (the program
        // or a new administration went on without it after all): the form
        // now holds that record, and a later save changes it.
        if (!bestaand_ && toegevoegd_ > 0) {
            bestaand_ = true;
            id_ = QString::number(toegevoegd_);
            Opgeslagen_Houden();
            gewijzigd_ = false;
            Kop_Tonen();
            Toolbar1->Beschikbaar(QStringLiteral("OpslaanNieuw"), false);
        }
        return true;
    case Melding::Antwoord::Nee: return true;
    // Annuleren, or any other answer, keeps the form open and on the current record.
    default: return false;
    }
}

template <class Venster>
void Tabelformulierbasis<Venster>::Navigeren(bool vorige)
{
    // Annuleren, or a save that fails, keeps the current record.
    if (gewijzigd_ && !nietVragen_ && !Na_Vraag(Vraag_Opslaan()))
        return;
    // Without a query there is no order to step through, so the buttons do nothing.
    if (txtSql.leeg())
        return;
    // The records in the overview's order: the one before or after this one.
    const int huidig = id_.toInt();
    std::optional<int> doel;
    try {
        // Steps one record back or forward in the order of the query, keyed by the column in
        // instelling_. No result means the end was reached and the record stays.
        doel = Navigatie::Stap(this, Db(), txtSql, instelling_.sleutel, huidig, vorige ? -1 : 1);
    } catch (const DatabaseFout& fout) {
        databasefout(Foutkop(Fout::Stappen), fout);
        return;
    }
    if (!doel)
        return;
    // Makes Scherm_Vullen read this record instead of the one named by the Tag.
    navigatieId_ = *doel;
    Scherm_Vullen();
}

template <class Venster>
void Tabelformulierbasis<Venster>::Ontladen()
{
    if (!Mag_Sluiten())
        return;
    // A modal dialog ends with done(): Accepted after save-and-close, Rejected otherwise. Modeless
    // dialogs and forms are unloaded through Vensters.
    if constexpr (std::is_base_of_v<Dialoog, Venster>) {
        if (!modeloos_) {
            this->done(nietVragen_ ? QDialog::Accepted : QDialog::Rejected);
            return;
        }
    }
    Vensters::Ontladen(this);
}

// Once gesloten_ is set, later calls pass without asking, so a close that follows Ontladen does
// not ask twice. Toestand_Herstellen clears it when the form is used again.
template <class Venster>
bool Tabelformulierbasis<Venster>::Mag_Sluiten()
{
    if (gesloten_)
        return true;
    // The qualified name calls this class's Mag_Eindigen directly, bypassing any override.
    if (!Tabelformulierbasis::Mag_Eindigen())
        return false;
    gesloten_ = true;
    return true;
}

template <class Venster>
bool Tabelformulierbasis<Venster>::Mag_Eindigen()
{
    return !gewijzigd_ || nietVragen_ || Na_Vraag(Vraag_Opslaan());
}

// The member definitions live in this file, so only these two window types can be used with the
// template.
template class Tabelformulierbasis<Dialoog>;
template class Tabelformulierbasis<Formulier>;
