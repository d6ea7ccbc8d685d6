#include "shell/frmSelecterenOvz.h"

#include "core/Administratie.h"
#include "core/Init.h"
#include "core/Programma.h"
#include "core/Teksten.h"
#include "platform/Grid.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"
#include "shell/Opdrachten.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmSelecterenOvz"), [] { return new frmSelecterenOvz; });
}

frmSelecterenOvz::frmSelecterenOvz()
    : DBGrid1(new Grid(QStringLiteral("DBGrid1"), this)), lblKop(new QLabel(this)), Toolbar1(new Werkbalk(this))
{
    lblKop->setObjectName(QStringLiteral("lblKop"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->Knop(QStringLiteral("Selecteren"), QStringLiteral("Selecteren"));
    Toolbar1->Knop(QStringLiteral("Toevoegen"), QStringLiteral("Toevoegen"));
    Toolbar1->Knop(QStringLiteral("Annuleren"), QStringLiteral("Annuleren"));
    connect(Toolbar1, &Werkbalk::Knop_Geklikt, this, &frmSelecterenOvz::Toolbar1_ButtonClick);
    connect(DBGrid1, &Grid::Click, this, [this] { DBGrid1->Hele_Rij_Markeren(); });
    connect(DBGrid1, &Grid::DblClick, this, [this] {
        DBGrid1->Hele_Rij_Markeren();
        Selecteren();
    });

    auto* indeling = new QVBoxLayout(this);
    indeling->addWidget(Toolbar1);
    indeling->addWidget(lblKop);
    indeling->addWidget(DBGrid1);
    resize(420, 360);
}

void frmSelecterenOvz::Vernieuwen()
{
    Administratie_Gekozen = false;
    setWindowTitle(Teksten::Tekst_Administratie_Selecteren);
    lblKop->setText(Teksten::Tekst_Administratie_Selecteren);
    const QString vraag = QStringLiteral("SELECT * FROM tblRelatie WHERE Rol = 3 ORDER BY Nummer");
    try {
        if (!Init::Database_Centraal.heeftRij(vraag)) {
            DBGrid1->Ontbinden();
            return;
        }
        DBGrid1->setVisible(true);
        DBGrid1->Binden(Init::Database_Centraal, vraag);
        DBGrid1->Indelen({{QStringLiteral("Nummer"), Tag(), 1500, QString()},
                          {QStringLiteral("Naam"), Teksten::Tekst_Naam, 4000, QString()}});
    } catch (const DatabaseFout&) {
        // The list stays as it was; the grid keeps the focus for the user.
        DBGrid1->setFocus();
    }
}

void frmSelecterenOvz::Toevoegen()
{
    // With no administration current the entry form makes the new one
    // current, closing every window: that is the choice, and this window
    // closes without asking whether to leave.
    toevoegen_ = true;
    Opdrachten::Nieuwe_Administratie();
    toevoegen_ = false;
    Vernieuwen();
}

void frmSelecterenOvz::Selecteren()
{
    const QVariant gekozen = DBGrid1->Waarde(QStringLiteral("Nummer"));
    if (!gekozen.isValid())
        return;
    const int nummer = gekozen.toInt();
    const int relatieId = DBGrid1->Waarde(QStringLiteral("RelatieId")).toInt();
    // The list may be older than another workplace's renumbering or delete,
    // before the choice or while it opens: that is said, with the new
    // number, and the list is read again. The books are whole: no word of
    // a missing file or of the backups.
    const auto eldersGewijzigd = [&] {
        try {
            Administratie::Nog_Onder_Nummer(relatieId, nummer);
            return false;
        } catch (const DatabaseFout& fout) {
            Administratie::Melding_Niet_Geopend(nummer, fout, this);
            Vernieuwen();
            return true;
        }
    };
    if (eldersGewijzigd())
        return;
    if (!Administratie::Toegang_Toegestaan(nummer))
        return;

    Administratie_Gekozen = true;
    // Every other window goes first: an entry form whose user keeps his
    // changes stops the switch before anything has changed.
    if (!Programma::Sluiten_Vensters(this)) {
        Administratie_Gekozen = false;
        return;
    }
    try {
        Administratie::Wisselen(nummer);
    } catch (const DatabaseFout& fout) {
        Administratie_Gekozen = false;
        if (!eldersGewijzigd())
            Administratie::Melding_Niet_Geopend(nummer, fout, this);
        return;
    }
    accept();
    Vensters::Ontladen(this);
}

bool frmSelecterenOvz::verlatenGevraagd()
{
    // The changed forms behind this window ask first; Annuleren there keeps
    // the program and this window open.
    return Programma::Verlaten_Vragen(this, Melding::Stijl::Informatie);
}

bool frmSelecterenOvz::Mag_Eindigen()
{
    // Nothing of its own to keep: leaving the program is what its closing
    // would ask itself.
    return true;
}

bool frmSelecterenOvz::Mag_Sluiten()
{
    if (Veld("txtSysteem") == Teksten::Tekst_Nieuw && !Administratie_Gekozen && !toevoegen_ && !Programma::Beeindigd())
        return verlatenGevraagd();
    return true;
}

void frmSelecterenOvz::Toolbar1_ButtonClick(const QString& sleutel)
{
    if (sleutel == QStringLiteral("Selecteren")) {
        Selecteren();
    } else if (sleutel == QStringLiteral("Toevoegen")) {
        Toevoegen();
    } else if (sleutel == QStringLiteral("Annuleren")) {
        const QString modus = Veld("txtSysteem");
        if (modus == Teksten::Tekst_Wijzigen) {
            reject();
            Vensters::Ontladen(this);
        } else if (modus == Teksten::Tekst_Nieuw) {
            if (verlatenGevraagd())
                reject();
        }
    }
}
