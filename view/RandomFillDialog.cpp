/*
 * Lets the user pick the count, order and starting value of a filling and checks them before they
 * are taken. DoDataExchange carries m_choice to the controls and back, and OnOrderChanged adapts
 * the count's label and the starting value's field to the order selected. The bound is thus told
 * in the label and enforced in the exchange, and the two must agree.
 */
#include "view/RandomFillDialog.h"

#include "framework/core/Translation.h"
#include "res/Resource.h"
#include "tree/FillKeys.h"

BEGIN_MESSAGE_MAP(CRandomFillDialog, CDialog)
    ON_CBN_SELCHANGE(IDC_FILL_ORDER, &CRandomFillDialog::OnOrderChanged)
END_MESSAGE_MAP()

CRandomFillDialog::CRandomFillDialog(const RandomFillChoice& choice, CWnd* parent)
    : CDialog(IDD_RANDOM_FILL, parent), m_choice(choice)
{
}

bool CRandomFillDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SendDlgItemMessage(static_cast<int>(IDC_FILL_SEED), EM_SETCUEBANNER, 0,
                       AfxTr("RandomFillDialog", "leer: jedes Mal anders").str().c_str());
    // Runs after the base class, so that it reads the order already put into the list; selecting
    // an entry from code sends no CBN_SELCHANGE.
    OnOrderChanged();
    return true;
}

void CRandomFillDialog::OnOrderChanged()
{
    // The list's index is compared with the enum's value, so the entries must stand in the enum's
    // order. With nothing selected the index is -1, which counts as not random.
    const bool random = SendDlgItemMessage(static_cast<int>(IDC_FILL_ORDER), CB_GETCURSEL, 0, nullptr) ==
                        static_cast<long>(RandomFillChoice::Order::Random);
    if (CWnd* label = GetDlgItem(static_cast<int>(IDC_FILL_COUNT_LABEL)))
        label->SetWindowText(random ? AfxTr("RandomFillDialog", "&Anzahl (1 bis 65536):")
                                    : AfxTr("RandomFillDialog", "&Anzahl (1 bis 65535):"));
    if (CWnd* seed = GetDlgItem(static_cast<int>(IDC_FILL_SEED)))
        seed->EnableWindow(random);
}

void CRandomFillDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The order first: the count's bound depends on it.
    int order = static_cast<int>(m_choice.order);
    DDX_CBIndex(pDX, static_cast<int>(IDC_FILL_ORDER), order);
    m_choice.order = static_cast<RandomFillChoice::Order>(order);

    const bool random = m_choice.order == RandomFillChoice::Order::Random;
    const std::string countRefusal =
        random ? AfxTr("RandomFillDialog", "Die Anzahl muss eine ganze Zahl von 1 bis 65536 sein.")
               : AfxTr("RandomFillDialog", "Der Reihe nach gehen die Schlüssel 1 bis höchstens 65535: die Anzahl muss von 1 "
                                           "bis 65535 sein.");
    DDX_Text(pDX, static_cast<int>(IDC_FILL_COUNT), m_choice.count, countRefusal.c_str());
    // Stays right behind the count's DDX_Text: a range check that fails refers to the field
    // exchanged last.
    DDV_MinMaxUInt(pDX, m_choice.count, 1, random ? kKeyRange : kKeyRange - 1, countRefusal.c_str());
    // The starting value counts for the random order only; its field is greyed else,
    // and what it holds then is not taken.
    if (random || !pDX->m_bSaveAndValidate)
        DDX_Text(pDX, static_cast<int>(IDC_FILL_SEED), m_choice.seed,
                 AfxTr("RandomFillDialog", "Der Startwert muss leer oder eine ganze Zahl von 0 bis 4294967295 sein.")
                     .str()
                     .c_str());
    else
        m_choice.seed.reset();
}
