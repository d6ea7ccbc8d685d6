/*
 * Lets the user pick a code from a searchable grid and writes the chosen value into a control of
 * the form that asked for it. The window's Tag, which is the calling form's name followed by a
 * key, is looked up in a table built from regels. The entry gives the target form, the control's
 * name and element, the grid column to read and the kind of code to search. Typing in txtSelectie
 * searches that kind with the typed text. Choosing a row (the toolbar, Enter or a double click)
 * writes the row's value into the target control, gives that control the focus and closes the
 * list. A Tag that is not in the table makes the search do nothing and makes the choice only close
 * the window.
 */
#include "shell/frmList.h"

#include "platform/Grid.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Tekstvak.h"
#include "platform/controls/Toetsen.h"
#include "shell/Opzoeken.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The name under which Vensters registers, finds and loads this single window.
const QString naam = QStringLiteral("frmList");
const bool geregistreerd = Vensters::Registreren(naam, [] { return new frmList; });

// The callers: form, key, receiving control and its element (-1: a single
// control). These are the only tags the window acts on.
struct Regel {
    const char* venster;
    const char* sleutel;
    const char* besturing;
    int index;
};

constexpr const char* cboGrootboek = "cboGrootboekrekening";
constexpr const char* cboBTW = "cboBTWCode";
constexpr const char* cboRelatie = "cboRelatie";
constexpr const char* txtFactuur = "txtFactuurnr";

// Each row becomes one entry of tagtabel; a caller form and key that are not listed here get no
// destination.
const Regel regels[] = {
    {"frmAfdrukken", "G", cboGrootboek, 0},

    {"frmVerkoopboekOvz", "G", cboGrootboek, -1},
    {"frmVerkoopboekOvz", "B", cboBTW, -1},
    {"frmVerkoopboekOvz", "0", cboRelatie, -1},
    {"frmVerkoopboek", "G", cboGrootboek, -1},
    {"frmVerkoopboek", "B", cboBTW, -1},
    {"frmVerkoopboek", "0", cboRelatie, -1},

    {"frmInkoopboekOvz", "G", cboGrootboek, -1},
    {"frmInkoopboekOvz", "B", cboBTW, -1},
    {"frmInkoopboekOvz", "1", cboRelatie, -1},
    {"frmInkoopboek", "G", cboGrootboek, -1},
    {"frmInkoopboek", "B", cboBTW, -1},
    {"frmInkoopboek", "1", cboRelatie, -1},

    // The cash forms have one invoice box, asked for with "F0".
    {"frmKasboekOvz", "G", cboGrootboek, -1},
    {"frmKasboekOvz", "B", cboBTW, -1},
    {"frmKasboekOvz", "0", cboRelatie, 0},
    {"frmKasboekOvz", "1", cboRelatie, 1},
    {"frmKasboekOvz", "F0", txtFactuur, -1},
    {"frmKasboek", "G", cboGrootboek, -1},
    {"frmKasboek", "B", cboBTW, -1},
    {"frmKasboek", "0", cboRelatie, 0},
    {"frmKasboek", "1", cboRelatie, 1},
    {"frmKasboek", "F0", txtFactuur, -1},

    // The bank entry form: lines 0 to 6.
    {"frmBankboek", "G0", cboGrootboek, 0},
    {"frmBankboek", "G1", cboGrootboek, 1},
    {"frmBankboek", "G2", cboGrootboek, 2},
    {"frmBankboek", "G3", cboGrootboek, 3},
    {"frmBankboek", "G4", cboGrootboek, 4},
    {"frmBankboek", "G5", cboGrootboek, 5},
    {"frmBankboek", "G6", cboGrootboek, 6},
    {"frmBankboek", "B0", cboBTW, 0},
    {"frmBankboek", "B1", cboBTW, 1},
    {"frmBankboek", "B2", cboBTW, 2},
    {"frmBankboek", "B3", cboBTW, 3},
    {"frmBankboek", "B4", cboBTW, 4},
    {"frmBankboek", "B5", cboBTW, 5},
    {"frmBankboek", "B6", cboBTW, 6},
    {"frmBankboek", "F0", txtFactuur, 0},
    {"frmBankboek", "F1", txtFactuur, 1},
    {"frmBankboek", "F2", txtFactuur, 2},
    {"frmBankboek", "F3", txtFactuur, 3},
    {"frmBankboek", "F4", txtFactuur, 4},
    {"frmBankboek", "F5", txtFactuur, 5},
    {"frmBankboek", "F6", txtFactuur, 6},
    {"frmBankboek", "0", cboRelatie, 0},
    {"frmBankboek", "1", cboRelatie, 1},

    {"frmBankboekOvz", "G", cboGrootboek, -1},
    {"frmBankboekOvz", "B", cboBTW, -1},
    {"frmGiroboekOvz", "G", cboGrootboek, -1},
    {"frmGiroboekOvz", "B", cboBTW, -1},

    {"frmLijst", "B", cboBTW, -1},

    // The defaults form: journals 0 to 4.
    {"frmDefault", "G0", cboGrootboek, 0},
    {"frmDefault", "G1", cboGrootboek, 1},
    {"frmDefault", "G2", cboGrootboek, 2},
    {"frmDefault", "G3", cboGrootboek, 3},
    {"frmDefault", "G4", cboGrootboek, 4},
    {"frmDefault", "B0", cboBTW, 0},
    {"frmDefault", "B1", cboBTW, 1},
    {"frmDefault", "B2", cboBTW, 2},
    {"frmDefault", "B3", cboBTW, 3},
    {"frmDefault", "B4", cboBTW, 4},
};

frmList::Soort soortVan(const QString& sleutel)
{
    // Only the key's first character counts, so "G3" is a ledger account and "F0" is an invoice.
    // Any character other than G, B, 0 or 1 gives Facturen. Every key in regels is non-empty,
    // which at(0) needs.
    switch (sleutel.at(0).unicode()) {
    case 'G':
        return frmList::Soort::Grootboekrekeningen;
    case 'B':
        return frmList::Soort::BTWCodes;
    case '0':
        return frmList::Soort::Debiteuren;
    case '1':
        return frmList::Soort::Crediteuren;
    default:
        return frmList::Soort::Facturen;
    }
}

QString veldVan(frmList::Soort soort)
{
    // The grid column whose value Selecteren writes into the target control.
    switch (soort) {
    case frmList::Soort::Grootboekrekeningen:
        return QStringLiteral("WaardeNum");
    case frmList::Soort::BTWCodes:
        return QStringLiteral("BTWCode");
    case frmList::Soort::Debiteuren:
    case frmList::Soort::Crediteuren:
        return QStringLiteral("Nummer");
    case frmList::Soort::Facturen:
        break;
    }
    return QStringLiteral("Boekstuknr");
}

const QHash<QString, frmList::Bestemming>& tagtabel()
{
    // Built once, on first use. The key is the form name plus the key, e.g. "frmBankboek" + "G3"
    // gives "frmBankboekG3", which maps to control cboGrootboekrekening element 3, column
    // WaardeNum and Soort::Grootboekrekeningen. A later row with the same form and key would
    // replace an earlier one.
    static const QHash<QString, frmList::Bestemming> tabel = [] {
        QHash<QString, frmList::Bestemming> t;
        for (const Regel& r : regels) {
            const QString sleutel = QLatin1String(r.sleutel);
            const frmList::Soort soort = soortVan(sleutel);
            t.insert(QLatin1String(r.venster) + sleutel,
                     {QLatin1String(r.venster), QLatin1String(r.besturing), r.index, veldVan(soort), soort});
        }
        return t;
    }();
    return tabel;
}

// The text goes in as the user's typing would put it there: the control
// raises its Change, and the form's own handling runs on it.
void schrijven(QWidget* besturing, const QString& tekst)
{
    // Keuzelijst gets the text through its own Zet_Tekst; widgets of types other than these three
    // are left unchanged.
    if (auto* lijst = qobject_cast<Keuzelijst*>(besturing)) {
        lijst->Zet_Tekst(tekst);
    } else if (auto* combo = qobject_cast<QComboBox*>(besturing)) {
        // An editable combo takes the text as its edit text. A fixed combo selects the item whose
        // text matches case-insensitively; with no such item, findText gives -1, which clears the
        // selection.
        if (combo->isEditable())
            combo->setEditText(tekst);
        else
            combo->setCurrentIndex(combo->findText(tekst, Qt::MatchFixedString));
    } else if (auto* regel = qobject_cast<QLineEdit*>(besturing)) {
        regel->setText(tekst);
    }
}

// Focus on a control of another window brings that window forward, as a
// click in it would; a control that cannot take the focus leaves its window
// where it is.
void focusGeven(QWidget* besturing)
{
    if (!besturing->isEnabled() || !besturing->isVisible() || besturing->focusPolicy() == Qt::NoFocus)
        return;
    // Only the nearest MDI sub-window among the ancestors is made active in its area; the walk
    // stops there.
    for (QWidget* ouder = besturing->parentWidget(); ouder; ouder = ouder->parentWidget()) {
        if (auto* kind = qobject_cast<QMdiSubWindow*>(ouder)) {
            if (QMdiArea* werkvlak = kind->mdiArea())
                werkvlak->setActiveSubWindow(kind);
            break;
        }
    }
    besturing->window()->activateWindow();
    besturing->setFocus(Qt::OtherFocusReason);
}

}  // namespace

// Selecteren and Annuleren are toolbar keys matched by string in the Knop_Geklikt handler below; a
// key with any other text does nothing.
frmList::frmList()
    : Formulier(Weergave::Eigen),
      Picture1(new QWidget(this)),
      lblKop(new QLabel(Picture1)),
      Toolbar1(new Werkbalk(this)),
      txtSelectie(new Tekstvak(QStringLiteral("txtSelectie"), this)),
      DBGrid1(new Grid(QStringLiteral("DBGrid1"), this))
{
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    Picture1->setBackgroundRole(QPalette::Base);
    lblKop->setObjectName(QStringLiteral("lblKop"));
    QFont kop(QStringLiteral("Arial"));
    kop.setPointSizeF(15.75);
    kop.setBold(true);
    lblKop->setFont(kop);
    auto* strook = new QHBoxLayout(Picture1);
    strook->addWidget(lblKop);

    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->Knop(QStringLiteral("Selecteren"), QStringLiteral("Selecteren"),
                   style()->standardIcon(QStyle::SP_DialogApplyButton));
    Toolbar1->Knop(QStringLiteral("Annuleren"), QStringLiteral("Annuleren"),
                   style()->standardIcon(QStyle::SP_DialogCancelButton));
    Toolbar1->addWidget(txtSelectie);

    // Read only, in the colours of a tool tip, with light grey lines.
    QPalette kleuren = DBGrid1->palette();
    kleuren.setColor(QPalette::Base, kleuren.color(QPalette::ToolTipBase));
    kleuren.setColor(QPalette::Text, kleuren.color(QPalette::WindowText));
    DBGrid1->setPalette(kleuren);
    DBGrid1->setStyleSheet(QStringLiteral("QTableView { gridline-color: lightgray; }"));

    // The grid takes what the heading and the toolbar leave of the window.
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);
    indeling->addWidget(Picture1);
    indeling->addWidget(Toolbar1);
    indeling->addWidget(DBGrid1, 1);
    Zet_Grootte(Grid_Breedte + 900, 6600);

    connect(Toolbar1, &Werkbalk::Knop_Geklikt, this, [this](const QString& sleutel) {
        if (sleutel == QLatin1String("Selecteren"))
            Selecteren();
        else if (sleutel == QLatin1String("Annuleren"))
            Sluiten();
    });
    connect(txtSelectie, &Tekstvak::Change, this, &frmList::zoeken);
    // KeyCode is set to 0 for every Enter, whatever the modifiers. Only a plain Enter selects, so
    // Shift+Enter does nothing here.
    connect(txtSelectie, &Tekstvak::KeyDown, this, [this](int& KeyCode, int Shift) {
        if (KeyCode != Toets::Enter)
            return;
        KeyCode = 0;
        if (Shift == 0)
            Selecteren();
    });
    // A click marks the whole row; a double click or Enter in the grid chooses that row through
    // kiezen.
    connect(DBGrid1, &Grid::Click, this, [this] { DBGrid1->Hele_Rij_Markeren(); });
    connect(DBGrid1, &Grid::DblClick, this, &frmList::kiezen);
    connect(DBGrid1, &Grid::KeyDown, this, [this](int& KeyCode, int Shift) {
        if (KeyCode != Toets::Enter)
            return;
        KeyCode = 0;
        if (Shift == 0)
            kiezen();
    });
}

// Open returns null when no frmList is loaded; the cast also gives null for a window of another
// type.
frmList* frmList::Open()
{
    return qobject_cast<frmList*>(Vensters::Zoeken(naam));
}

frmList* frmList::Laden()
{
    return qobject_cast<frmList*>(Vensters::Laden(naam));
}

std::optional<frmList::Bestemming> frmList::Bestemming_Van_Tag(const QString& tag)
{
    const auto gevonden = tagtabel().constFind(tag);
    if (gevonden == tagtabel().constEnd())
        return std::nullopt;
    return *gevonden;
}

QString frmList::Besturingsnaam(const QString& besturing, int index)
{
    // Index -1 names a single control as it stands; index 3 gives "cboGrootboekrekening_3".
    return index < 0 ? besturing : besturing + QLatin1Char('_') + QString::number(index);
}

void frmList::kiezen()
{
    // Marks the whole current row, then takes its value as Selecteren does.
    DBGrid1->Hele_Rij_Markeren();
    Selecteren();
}

void frmList::Selecteren()
{
    if (const std::optional<Bestemming> bestemming = Bestemming_Van_Tag(Tag())) {
        // A form that the user closed meanwhile may wait for its deletion
        // still; it is no longer shown, and gets nothing.
        QWidget* vorm = Vensters::Zoeken(bestemming->venster);
        // The control is looked up by name among the form's children. A form whose element is
        // missing or renamed gets nothing, but the list still closes.
        QWidget* besturing = vorm && vorm->isVisible()
                                 ? vorm->findChild<QWidget*>(Besturingsnaam(bestemming->besturing, bestemming->index))
                                 : nullptr;
        if (besturing) {
            // The stored value, not the displayed text; nothing without a
            // current row.
            const QVariant waarde = DBGrid1->Waarde(bestemming->veld);
            if (waarde.isValid() && !waarde.isNull())
                schrijven(besturing, waarde.toString());
            // The focus moves even when no value was written, for example when there is no current
            // row.
            focusGeven(besturing);
        }
    }
    // Reached on every path: an unknown Tag or a missing target still closes the list.
    Sluiten();
}

void frmList::zoeken()
{
    const std::optional<Bestemming> bestemming = Bestemming_Van_Tag(Tag());
    // An unknown Tag runs no search.
    if (!bestemming)
        return;
    // The text as typed, untrimmed; an empty box searches with "".
    const QString tekst = txtSelectie->text();
    // Debtors and creditors use the same relation search, told apart by the role "0" or "1", the
    // same characters that start their keys in regels.
    switch (bestemming->soort) {
    case Soort::Grootboekrekeningen:
        Grootboek::Zoeken_Grootboekrekeningen(tekst);
        break;
    case Soort::BTWCodes:
        BTWcode::Zoeken_BTWCodes(tekst);
        break;
    case Soort::Debiteuren:
        Relatie::Zoeken_Relaties(tekst, QStringLiteral("0"));
        break;
    case Soort::Crediteuren:
        Relatie::Zoeken_Relaties(tekst, QStringLiteral("1"));
        break;
    case Soort::Facturen:
        Kop::Zoeken_Facturen(tekst);
        break;
    }
}
