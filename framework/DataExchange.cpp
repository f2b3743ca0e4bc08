// Dialog data exchange: the values of a dialog's members put into its
// controls, and taken back out with validation.
#include "framework/Dialog.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <limits>
#include <string>

#include "framework/core/UserPrompts.h"

QWidget* CDataExchange::PrepareEditCtrl(int id)
{
    m_idLastControl = id;
    return m_pDlgWnd->GetDlgItemWidget(id);
}

void CDataExchange::Fail()
{
    if (auto* edit = qobject_cast<QLineEdit*>(m_pDlgWnd->GetDlgItemWidget(m_idLastControl))) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
    throw CUserException();
}

void DDX_Text(CDataExchange* pDX, int id, int& value)
{
    auto* edit = qobject_cast<QLineEdit*>(pDX->PrepareEditCtrl(id));
    if (edit == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(QString::number(value));
        return;
    }
    // A decimal integer, with an optional sign and spaces around it. One
    // too large for an int is still a whole number: it is taken as the
    // nearest int, which the range check after the exchange refuses with
    // its bounds named.
    bool ok = false;
    const QString text = edit->text().trimmed();
    int parsed = text.toInt(&ok, 10);
    if (!ok) {
        static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
        if (!digits.match(text).hasMatch()) {
            AfxMessageBox("Bitte geben Sie eine ganze Zahl ein.", MB_OK | MB_ICONEXCLAMATION);
            pDX->Fail();
        }
        parsed = text.startsWith(u'-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    value = parsed;
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue)
{
    if (!pDX->m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    AfxMessageBox("Bitte geben Sie eine ganze Zahl zwischen " + std::to_string(minValue) + " und " +
                      std::to_string(maxValue) + " ein.",
                  MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

