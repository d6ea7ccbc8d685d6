/*
 * Keeps the entry row's fields in the order they were added, each with its optional check, and
 * wires them into one Invoerregel. Voltooien hooks each field's Enter: it moves to the next field,
 * or on the last field calls Toevoegen. Toevoegen runs the whole-row check, then the stored
 * insert.
 */
#include "journals/common/Dagboekregel.h"

Dagboekregel::Dagboekregel(QObject* ouder) : QObject(ouder), invoerregel_(new Invoerregel(this)) {}

void Dagboekregel::Controlevolgorde(const QList<QWidget*>& velden)
{
    volgorde_.clear();
    for (QWidget* veld : velden)
        volgorde_.append(veld);
    eigenVolgorde_ = true;
}

void Dagboekregel::Voltooien(std::function<void()> invoegen)
{
    invoegen_ = std::move(invoegen);
    for (int i = 0; i < velden_.size(); ++i) {
        const Regelveld& veld = velden_[i];
        if (i + 1 < velden_.size()) {
            // Held as a QPointer, so Enter gives no focus if the next field has been destroyed in
            // the meantime.
            QPointer<QWidget> volgende = velden_[i + 1].veld;
            veld.koppelen(*invoerregel_, veld.controle, [volgende] {
                if (volgende)
                    volgende->setFocus(Qt::TabFocusReason);
            });
            QWidget::setTabOrder(veld.veld, volgende);
        } else {
            veld.koppelen(*invoerregel_, veld.controle, [this] { Toevoegen(); });
        }
    }
}

bool Dagboekregel::Controleer_Invoer() const
{
    // Without Controlevolgorde every field's check runs in the order the fields were added. With
    // it, only the listed fields are checked, each found by comparing widget pointers.
    if (!eigenVolgorde_) {
        for (const Regelveld& veld : velden_) {
            if (veld.controle && !veld.controle())
                return false;
        }
        return true;
    }
    for (const QPointer<QWidget>& gezocht : volgorde_) {
        for (const Regelveld& veld : velden_) {
            if (veld.veld == gezocht && veld.controle && !veld.controle())
                return false;
        }
    }
    return true;
}

bool Dagboekregel::Toevoegen()
{
    if (!Controleer_Invoer())
        return false;
    if (invoegen_)
        invoegen_();
    return true;
}

QList<QWidget*> Dagboekregel::Velden() const
{
    QList<QWidget*> lijst;
    for (const Regelveld& veld : velden_)
        lijst.append(veld.veld);
    return lijst;
}
