// The document: one key tree, emptied, loaded and stored as the framework
// asks.
#pragma once

#include <cstdint>

#include "framework/core/Document.h"
#include "tree/Mirvak.h"

class CMirvakDoc : public CDocument {
    DECLARE_DYNCREATE(CMirvakDoc)

public:
    CMirvakDoc() = default;
    ~CMirvakDoc() override = default;

    bool OnNewDocument() override;
    void DeleteContents() override;
    void Serialize(CArchive& ar) override;

    Mirvak<std::uint16_t> m_tree;  // the document's keys, for its whole life
};
