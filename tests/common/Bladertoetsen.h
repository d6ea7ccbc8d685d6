// PgUp and PgDn in an entry form whose "Vorige" and "Volgende" tool tips name
// them: pressed in each field given (text boxes and list boxes), with and
// without Shift, they must leave the form as the buttons leave it. The form
// stands on a record with one before and one after it in its overview.
#pragma once

#include <QList>
#include <QString>

class QWidget;
class Werkbalk;

// What the form's fields show: the texts of its text boxes, the texts and
// selected items of its list boxes and the state of its check boxes.
QString Veldenstand(const QWidget* form);

void Bladertoetsen_Controleren(QWidget* form, Werkbalk* Toolbar1, const QList<QWidget*>& velden);
