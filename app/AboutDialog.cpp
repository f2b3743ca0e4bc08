/*
 * Builds the about box from its dialog resource, exchanging nothing itself.
 */
#include "app/AboutDialog.h"

#include "res/Resource.h"

CAboutDialog::CAboutDialog() : CDialog(IDD_ABOUTBOX) {}

void CAboutDialog::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }
