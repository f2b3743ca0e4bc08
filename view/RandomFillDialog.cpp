#include "view/RandomFillDialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <string>

#include "framework/Wnd.h"
#include "tree/FillKeys.h"

namespace {

class RandomFillDialog final : public QDialog {
public:
    RandomFillDialog(QWidget* parent, const RandomFillChoice& initial) : QDialog(parent), choice(initial)
    {
        setWindowTitle(QStringLiteral("Zufällig füllen"));
        auto* form = new QFormLayout(this);
        m_count = new QLineEdit(QString::number(initial.count), this);
        m_count->setObjectName(QStringLiteral("count"));
        m_count->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), m_count));
        m_order = new QComboBox(this);
        m_order->setObjectName(QStringLiteral("order"));
        m_order->addItems({QStringLiteral("zufällig"), QStringLiteral("aufsteigend"), QStringLiteral("absteigend")});
        m_order->setCurrentIndex(static_cast<int>(initial.order));
        m_seed = new QLineEdit(initial.seed ? QString::number(*initial.seed) : QString(), this);
        m_seed->setObjectName(QStringLiteral("seed"));
        m_seed->setPlaceholderText(QStringLiteral("leer: jedes Mal anders"));
        m_seed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), m_seed));
        form->addRow(QStringLiteral("&Anzahl (1 bis 65536):"), m_count);
        form->addRow(QStringLiteral("&Reihenfolge:"), m_order);
        form->addRow(QStringLiteral("&Startwert (optional):"), m_seed);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
        buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
        form->addRow(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        m_count->selectAll();
    }

    RandomFillChoice choice;

    void accept() override
    {
        const auto order = static_cast<RandomFillChoice::Order>(m_order->currentIndex());
        const std::uint32_t most = order == RandomFillChoice::Order::Random ? kKeyRange : kKeyRange - 1;
        bool ok = false;
        const qulonglong count = m_count->text().toULongLong(&ok);
        if (!ok || count < 1 || count > most) {
            Refuse(m_count, order == RandomFillChoice::Order::Random
                                ? QStringLiteral("Die Anzahl muss eine ganze Zahl von 1 bis 65536 sein.")
                                : QStringLiteral("Der Reihe nach gehen die Schlüssel 1 bis höchstens 65535: die "
                                                 "Anzahl muss von 1 bis 65535 sein."));
            return;
        }
        std::optional<std::uint32_t> seed;
        if (!m_seed->text().isEmpty()) {
            const qulonglong value = m_seed->text().toULongLong(&ok);
            if (!ok || value > 4294967295ull) {
                Refuse(m_seed, QStringLiteral("Der Startwert muss leer oder eine ganze Zahl von 0 bis 4294967295 sein."));
                return;
            }
            seed = static_cast<std::uint32_t>(value);
        }
        choice.count = static_cast<std::uint32_t>(count);
        choice.order = order;
        choice.seed = seed;
        QDialog::accept();
    }

private:
    void Refuse(QLineEdit* field, const QString& why)
    {
        QMessageBox box(QMessageBox::Warning, windowTitle(), why, QMessageBox::Ok, this);
        AfxRunModal(box);
        field->setFocus();
        field->selectAll();
    }

    QLineEdit* m_count;
    QComboBox* m_order;
    QLineEdit* m_seed;
};

}  // namespace

bool AskRandomFill(QWidget* parent, RandomFillChoice& choice)
{
    RandomFillDialog dialog(parent, choice);
    if (AfxRunModal(dialog) != QDialog::Accepted)
        return false;
    choice = dialog.choice;
    return true;
}
