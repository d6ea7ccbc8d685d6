#include "platform/Melding.h"

#include "platform/LopendWerk.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStringList>
#include <QStyle>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace Melding {
namespace {

void opmaken(QMessageBox& box, const Bericht& bericht)
{
    box.setWindowTitle(bericht.titel);
    // A message quotes lines of the user's files; one that looks like
    // markup ("<b>", "<img src=…>") is shown as it stands, never drawn.
    box.setTextFormat(Qt::PlainText);
    box.setText(Breekbaar(bericht.tekst));
    switch (bericht.stijl) {
    case Stijl::Geen: box.setIcon(QMessageBox::NoIcon); break;
    case Stijl::Informatie: box.setIcon(QMessageBox::Information); break;
    case Stijl::Uitroep: box.setIcon(QMessageBox::Warning); break;
    case Stijl::Kritiek: box.setIcon(QMessageBox::Critical); break;
    case Stijl::Vraag: box.setIcon(QMessageBox::Question); break;
    }
}

// The window manager cuts a title wider than the box ("Tallo Acco…ent
// 2018" over a short message): the box is made as wide as its title needs
// in a bold face, with room for the title bar's icon and buttons. Called
// once the buttons are in, as the box lays itself out anew for them.
void titelRuimte(QMessageBox& box)
{
    constexpr int Titelbalk_Rand = 120;
    QFont vet = box.font();
    vet.setBold(true);
    const int breedte = QFontMetrics(vet).horizontalAdvance(box.windowTitle()) + Titelbalk_Rand;
    if (auto* rooster = qobject_cast<QGridLayout*>(box.layout()))
        rooster->addItem(new QSpacerItem(breedte, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), rooster->rowCount(),
                         0, 1, rooster->columnCount());
}

struct Knop {
    QString tekst;
    QDialogButtonBox::ButtonRole rol;
    Antwoord antwoord;
};

std::vector<Knop> knoppenVan(Knoppen knoppen)
{
    const Knop ok{QStringLiteral("OK"), QDialogButtonBox::AcceptRole, Antwoord::OK};
    const Knop ja{QStringLiteral("&Ja"), QDialogButtonBox::YesRole, Antwoord::Ja};
    const Knop nee{QStringLiteral("&Nee"), QDialogButtonBox::NoRole, Antwoord::Nee};
    const Knop annuleren{QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole, Antwoord::Annuleren};
    switch (knoppen) {
    case Knoppen::OK: return {ok};
    case Knoppen::OKAnnuleren: return {ok, annuleren};
    case Knoppen::JaNee: return {ja, nee};
    case Knoppen::JaNeeAnnuleren: return {ja, nee, annuleren};
    }
    return {ok};
}

QRect ruimteVoor(QWidget* eigenaar)
{
    QScreen* scherm = eigenaar ? eigenaar->screen() : nullptr;
    if (!scherm)
        scherm = QGuiApplication::primaryScreen();
    return scherm ? scherm->availableGeometry() : QRect(0, 0, 1024, 768);
}

// A message box grows with its text and never scrolls: a long list (the
// files of a download, the administrations taken up again) would run below
// the screen and take the OK with it. Such a text is judged by how tall it
// wraps at about the width a message box gives it (half the screen, at
// most 500 pixels, less its icon and margins), with the box's buttons,
// margins and title bar on top.
bool pastInBox(const QString& tekst, QWidget* eigenaar)
{
    const QRect ruimte = ruimteVoor(eigenaar);
    QLabel proef;
    proef.setTextFormat(Qt::PlainText);
    proef.setWordWrap(true);
    proef.setText(Breekbaar(tekst));
    const int breedte = std::min(ruimte.width() / 2, 500) - 100;
    return proef.heightForWidth(breedte) + 160 <= ruimte.height();
}

// The box for a text too tall for a message box: the same icon, text and
// buttons, the text in a pane that scrolls, the whole within the screen.
class LangeMelding final : public QDialog {
public:
    LangeMelding(const Bericht& bericht, const std::vector<Knop>& knoppen, QWidget* eigenaar) : QDialog(eigenaar)
    {
        setObjectName(QStringLiteral("tallo_lange_melding"));
        setWindowTitle(bericht.titel);
        auto* raster = new QGridLayout(this);
        QStyle::StandardPixmap icoon = QStyle::SP_CustomBase;
        switch (bericht.stijl) {
        case Stijl::Geen: break;
        case Stijl::Informatie: icoon = QStyle::SP_MessageBoxInformation; break;
        case Stijl::Uitroep: icoon = QStyle::SP_MessageBoxWarning; break;
        case Stijl::Kritiek: icoon = QStyle::SP_MessageBoxCritical; break;
        case Stijl::Vraag: icoon = QStyle::SP_MessageBoxQuestion; break;
        }
        if (icoon != QStyle::SP_CustomBase) {
            const int maat = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
            auto* plaatje = new QLabel(this);
            plaatje->setPixmap(style()->standardIcon(icoon, nullptr, this).pixmap(maat, maat));
            raster->addWidget(plaatje, 0, 0, Qt::AlignTop);
        }
        auto* tekst = new QLabel;
        tekst->setObjectName(QStringLiteral("tallo_lange_melding_tekst"));
        tekst->setTextFormat(Qt::PlainText);
        tekst->setText(Breekbaar(bericht.tekst));
        tekst->setWordWrap(true);
        tekst->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        tekst->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* rol = new QScrollArea(this);
        rol->setWidget(tekst);
        rol->setWidgetResizable(true);
        rol->setFrameShape(QFrame::NoFrame);
        rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        raster->addWidget(rol, 0, 1);
        auto* knoppenbalk = new QDialogButtonBox(this);
        for (const Knop& knop : knoppen)
            knoppen_.push_back({knoppenbalk->addButton(knop.tekst, knop.rol), knop.antwoord});
        // Enter answers with the first button (OK, Ja), as in a message box.
        if (!knoppen_.empty())
            if (auto* eerste = qobject_cast<QPushButton*>(knoppen_.front().first))
                eerste->setDefault(true);
        raster->addWidget(knoppenbalk, 1, 0, 1, 2);
        connect(knoppenbalk, &QDialogButtonBox::clicked, this, [this](QAbstractButton* knop) {
            gekozen_ = knop;
            done(QDialog::Accepted);
        });
        // As wide as reads well, and as tall as the text or the screen
        // allows, whichever is less; the title bar, margins and buttons
        // take the rest.
        const QRect ruimte = ruimteVoor(eigenaar);
        const int breedte = std::min(ruimte.width() - 160, 720);
        const int balk = rol->verticalScrollBar()->sizeHint().width();
        rol->setFixedWidth(breedte);
        rol->setFixedHeight(std::min(tekst->heightForWidth(breedte - balk), std::max(ruimte.height() - 180, 100)));
        resize(sizeHint());
    }

    // The answer of the button pressed; nullopt when closed without one.
    std::optional<Antwoord> antwoord() const
    {
        for (const auto& [knop, antwoord] : knoppen_)
            if (knop == gekozen_)
                return antwoord;
        return std::nullopt;
    }

private:
    std::vector<std::pair<QAbstractButton*, Antwoord>> knoppen_;
    QAbstractButton* gekozen_ = nullptr;
};

// Closed with Escape or the close box: the safest answer of the set.
Antwoord veiligsteAntwoord(Knoppen knoppen)
{
    switch (knoppen) {
    case Knoppen::OK: return Antwoord::OK;
    case Knoppen::OKAnnuleren:
    case Knoppen::JaNeeAnnuleren: return Antwoord::Annuleren;
    case Knoppen::JaNee: return Antwoord::Nee;
    }
    return Antwoord::OK;
}

class QtAfhandeling final : public Afhandeling {
public:
    Antwoord toon(const Bericht& bericht, QWidget* eigenaar) override
    {
        const std::vector<Knop> knoppen = knoppenVan(bericht.knoppen);
        if (!pastInBox(bericht.tekst, eigenaar)) {
            LangeMelding venster(bericht, knoppen, eigenaar);
            venster.exec();
            return venster.antwoord().value_or(veiligsteAntwoord(bericht.knoppen));
        }
        QMessageBox box(eigenaar);
        opmaken(box, bericht);
        std::vector<std::pair<QAbstractButton*, Antwoord>> paren;
        for (const Knop& knop : knoppen)
            paren.push_back({box.addButton(knop.tekst, QMessageBox::ButtonRole(knop.rol)), knop.antwoord});
        titelRuimte(box);
        box.exec();
        for (const auto& [knop, antwoord] : paren)
            if (knop == box.clickedButton())
                return antwoord;
        return veiligsteAntwoord(bericht.knoppen);
    }

    void mededelen(const Bericht& bericht, QWidget* eigenaar) override
    {
        Bericht alleenOK = bericht;
        alleenOK.knoppen = Knoppen::OK;
        vragen(alleenOK, eigenaar, {});
    }

    void vragen(const Bericht& bericht, QWidget* eigenaar, std::function<void(Antwoord)> daarna) override
    {
        // Not modal: the work behind it goes on, and the user can still
        // reach its Afbreken. The box goes when it is answered.
        QWidget* ouder = eigenaar ? eigenaar : QApplication::activeWindow();
        const std::vector<Knop> knoppen = knoppenVan(bericht.knoppen);
        QDialog* box = nullptr;
        std::function<std::optional<Antwoord>()> gekozen;
        if (!pastInBox(bericht.tekst, ouder)) {
            auto* lang = new LangeMelding(bericht, knoppen, ouder);
            gekozen = [lang] { return lang->antwoord(); };
            box = lang;
        } else {
            auto* berichtbox = new QMessageBox(ouder);
            opmaken(*berichtbox, bericht);
            std::vector<std::pair<QAbstractButton*, Antwoord>> paren;
            for (const Knop& knop : knoppen)
                paren.push_back({berichtbox->addButton(knop.tekst, QMessageBox::ButtonRole(knop.rol)), knop.antwoord});
            titelRuimte(*berichtbox);
            gekozen = [berichtbox, paren]() -> std::optional<Antwoord> {
                for (const auto& [knop, antwoord] : paren)
                    if (knop == berichtbox->clickedButton())
                        return antwoord;
                return std::nullopt;
            };
            box = berichtbox;
        }
        if (daarna) {
            QObject::connect(box, &QDialog::finished, box,
                             [gekozen, daarna, veiligst = veiligsteAntwoord(bericht.knoppen)] {
                                 daarna(gekozen().value_or(veiligst));
                             });
        }
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
        box->raise();
        box->activateWindow();
    }

    QString invoer(const QString& vraag, const QString& titel, const QString& standaard) override
    {
        bool ok = false;
        const QString tekst = QInputDialog::getText(QApplication::activeWindow(), titel, vraag,
                                                    QLineEdit::Normal, standaard, &ok);
        return ok ? tekst : QString();
    }

    QString bestandOpenen(const QString& titel, const QString& filter, const QString& bestandsnaam) override
    {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), titel, bestandsnaam,
                                            Filter_Naar_Qt(filter));
    }

    int modaal(QDialog* venster, QWidget* eigenaar) override
    {
        if (eigenaar && venster->parentWidget() != eigenaar)
            venster->setParent(eigenaar, venster->windowFlags() | Qt::Dialog);
        return venster->exec();
    }

    bool printerInstellen(QWidget* eigenaar) override
    {
        QPrinter printer;
        QPrintDialog dialoog(&printer, eigenaar);
        return dialoog.exec() == QDialog::Accepted;
    }
};

QtAfhandeling standaard;
Afhandeling* huidige = &standaard;

}  // namespace

void Installeren(Afhandeling* afhandeling)
{
    huidige = afhandeling ? afhandeling : &standaard;
}

QString Breekbaar(const QString& tekst)
{
    // Forty of the widest letters still fit the narrowest box at 1366
    // pixels across.
    constexpr int Langste_Stuk = 40;
    QString uit;
    int stuk = 0;
    for (const QChar c : tekst) {
        uit += c;
        stuk = c.isSpace() || c == QChar(0x200B) ? 0 : stuk + 1;
        // Never between the two halves of one character (an emoji).
        if (stuk >= Langste_Stuk && !c.isHighSurrogate()) {
            uit += QChar(0x200B);
            stuk = 0;
        }
    }
    return uit;
}

QString Standaard_Titel()
{
    return QStringLiteral("Tallo Account");
}

Antwoord Toon(const QString& tekst, Stijl stijl, Knoppen knoppen, const QString& titel, QWidget* eigenaar)
{
    Bericht bericht{stijl, knoppen, titel.isEmpty() ? Standaard_Titel() : titel, tekst};
    // The work is being stopped because the program ends, as its user has
    // chosen: what it has to say of its end (stopped, what came in) would
    // only keep the program waiting for an OK.
    if (knoppen == Knoppen::OK && LopendWerk::Alles_Stopt())
        return Antwoord::OK;
    if (LopendWerk::Tussendoor()) {
        if (knoppen == Knoppen::OK) {
            huidige->mededelen(bericht, eigenaar);
            return Antwoord::OK;
        }
        LopendWerk::Weigeren(bericht.titel);
        return knoppen == Knoppen::JaNee ? Antwoord::Nee : Antwoord::Annuleren;
    }
    return huidige->toon(bericht, eigenaar);
}

void Vragen(const QString& tekst, Stijl stijl, Knoppen knoppen, const QString& titel, QWidget* eigenaar,
            std::function<void(Antwoord)> daarna)
{
    const Bericht bericht{stijl, knoppen, titel.isEmpty() ? Standaard_Titel() : titel, tekst};
    if (LopendWerk::Tussendoor()) {
        huidige->vragen(bericht, eigenaar, std::move(daarna));
        return;
    }
    daarna(huidige->toon(bericht, eigenaar));
}

QString Invoer(const QString& vraag, const QString& titel, const QString& standaard)
{
    const QString kop = titel.isEmpty() ? Standaard_Titel() : titel;
    if (LopendWerk::Tussendoor()) {
        LopendWerk::Weigeren(kop);
        return {};
    }
    return huidige->invoer(vraag, kop, standaard);
}

QString Bestand_Openen(const QString& titel, const QString& filter, const QString& bestandsnaam)
{
    if (LopendWerk::Tussendoor()) {
        LopendWerk::Weigeren(titel);
        return {};
    }
    return huidige->bestandOpenen(titel, filter, bestandsnaam);
}

int Modaal(QDialog* venster, QWidget* eigenaar)
{
    if (LopendWerk::Tussendoor()) {
        LopendWerk::Weigeren(venster->windowTitle());
        return QDialog::Rejected;
    }
    return huidige->modaal(venster, eigenaar);
}

bool Printer_Instellen(QWidget* eigenaar)
{
    if (LopendWerk::Tussendoor()) {
        LopendWerk::Weigeren();
        return false;
    }
    return huidige->printerInstellen(eigenaar);
}

QString Filter_Naar_Qt(const QString& filter)
{
    const QStringList delen = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < delen.size(); i += 2) {
        QString patronen = delen[i + 1];
        patronen.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(delen[i].trimmed(), patronen.trimmed());
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace Melding
