// Dialog data exchange: the values of a dialog's members put into its
// controls, and taken back out with validation.
#include "framework/Dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "framework/core/Translation.h"
#include "framework/core/UserPrompts.h"

QWidget* CDataExchange::PrepareCtrl(int id)
{
    m_idLastControl = id;
    return m_pDlgWnd->GetDlgItemWidget(id);
}

QWidget* CDataExchange::PrepareEditCtrl(int id) { return PrepareCtrl(id); }

void CDataExchange::Fail()
{
    if (QWidget* control = m_pDlgWnd->GetDlgItemWidget(m_idLastControl)) {
        control->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->selectAll();
    }
    throw CUserException();
}

void CDataExchange::Refuse(const std::string& message)
{
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    Fail();
}

namespace {

constexpr std::uint32_t kMostUInt = std::numeric_limits<std::uint32_t>::max();

std::string RangeMessage(long long minValue, long long maxValue)
{
    return AfxTr("Framework", "Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.").arg(minValue).arg(maxValue);
}

// The digits of `text`, spaces around them dropped, as a number; none when
// it holds anything else, nothing at all, or a number beyond 4294967295.
std::optional<std::uint32_t> Digits(const QString& text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c.unicode() - u'0');
        if (value > kMostUInt)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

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
        if (!digits.match(text).hasMatch())
            pDX->Refuse(AfxTr("Framework", "Bitte geben Sie eine ganze Zahl ein."));
        parsed = text.startsWith(u'-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    value = parsed;
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue)
{
    if (!pDX->m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    pDX->Refuse(RangeMessage(minValue, maxValue));
}

void DDX_Text(CDataExchange* pDX, int id, std::optional<std::uint32_t>& value, const char* refusal)
{
    auto* edit = qobject_cast<QLineEdit*>(pDX->PrepareEditCtrl(id));
    if (edit == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(value ? QString::number(*value) : QString());
        return;
    }
    if (edit->text().trimmed().isEmpty()) {
        value.reset();
        return;
    }
    value = Digits(edit->text());
    if (!value)
        pDX->Refuse(refusal != nullptr ? refusal : RangeMessage(0, kMostUInt));
}

void DDX_Text(CDataExchange* pDX, int id, std::uint32_t& value, const char* refusal)
{
    std::optional<std::uint32_t> given = value;
    DDX_Text(pDX, id, given, refusal);
    if (!pDX->m_bSaveAndValidate)
        return;
    if (!given)
        pDX->Refuse(refusal != nullptr ? refusal : RangeMessage(0, kMostUInt));
    value = *given;
}

void DDV_MinMaxUInt(CDataExchange* pDX, std::uint32_t value, std::uint32_t minValue, std::uint32_t maxValue,
                    const char* refusal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    pDX->Refuse(refusal != nullptr ? refusal : RangeMessage(minValue, maxValue));
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index)
{
    auto* combo = qobject_cast<QComboBox*>(pDX->PrepareCtrl(id));
    if (combo == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index);
}

