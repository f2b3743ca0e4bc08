// The root of the framework's class hierarchy.
//
// CObject gives its descendants a virtual destructor, a virtual Serialize that
// reads or writes the object through an archive, and a class record
// (CRuntimeClass) that names the class and, for classes the framework creates
// itself, can make a new instance of it.
//
// Header-only and standard library only: code outside the Qt part of the
// framework (the key tree above all) includes this header without linking
// anything.
#pragma once

class CArchive;
class CObject;

// The record of one class: its name, its base's record and, for classes that
// support dynamic creation, the function that makes an instance.
struct CRuntimeClass {
    const char* m_lpszClassName;          // the class's name, never null
    const CRuntimeClass* m_pBaseClass;    // null only for CObject's record
    CObject* (*m_pfnCreateObject)();      // null unless dynamically creatable

    // A new instance, or null when the class cannot be created dynamically.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
};

class CObject {
public:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    virtual ~CObject() = default;

    // The record of the object's class; a class without a record of its own
    // answers with its nearest base's.
    virtual const CRuntimeClass* GetRuntimeClass() const { return &classCObject; }

    // Stores the object into or loads it from the archive. CObject itself has
    // nothing to store.
    virtual void Serialize(CArchive&) {}

    static inline const CRuntimeClass classCObject{"CObject", nullptr, nullptr};
};
