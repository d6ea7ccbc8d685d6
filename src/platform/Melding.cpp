#include "platform/Melding.h"

#include "platform/LopendWerk.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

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

class QtAfhandeling final : public Afhandeling {
public:
    Antwoord toon(const Bericht& bericht, QWidget* eigenaar) override
    {
        QMessageBox box(eigenaar);
        opmaken(box, bericht);
        QAbstractButton* ok = nullptr;
        QAbstractButton* ja = nullptr;
        QAbstractButton* nee = nullptr;
        QAbstractButton* annuleren = nullptr;
        switch (bericht.knoppen) {
        case Knoppen::OK:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            break;
        case Knoppen::OKAnnuleren:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            annuleren = box.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole);
            break;
        case Knoppen::JaNee:
            ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
            nee = box.addButton(QStringLiteral("&Nee"), QMessageBox::NoRole);
            break;
        case Knoppen::JaNeeAnnuleren:
            ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
            nee = box.addButton(QStringLiteral("&Nee"), QMessageBox::NoRole);
            annuleren = box.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole);
            break;
        }
        box.exec();
        QAbstractButton* gekozen = box.clickedButton();
        if (gekozen == ja) return Antwoord::Ja;
        if (gekozen == nee) return Antwoord::Nee;
        if (gekozen == ok) return Antwoord::OK;
        if (gekozen == annuleren) return Antwoord::Annuleren;
        // Closed with Escape or the close box: the safest answer of the set.
        if (annuleren) return Antwoord::Annuleren;
        if (nee) return Antwoord::Nee;
        return Antwoord::OK;
    }

    void mededelen(const Bericht& bericht, QWidget* eigenaar) override
    {
        // Not modal: the work behind it goes on, and the user can still
        // reach its Afbreken. The box goes when its OK is pressed.
        auto* box = new QMessageBox(eigenaar ? eigenaar : QApplication::activeWindow());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        opmaken(*box, bericht);
        box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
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
