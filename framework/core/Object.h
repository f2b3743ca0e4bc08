// The root of the framework's class hierarchy.
//
// CObject gives its descendants a virtual destructor, a virtual Serialize that
// reads or writes the object through an archive, and a class record
// (CRuntimeClass) that names the class and, for classes the framework creates
// itself, can make a new instance of it.
//
// A class gets a record of its own with DECLARE_DYNAMIC in its declaration
// and IMPLEMENT_DYNAMIC beside its definitions; DECLARE_DYNCREATE and
// IMPLEMENT_DYNCREATE add the function that creates an instance, for classes
// the framework makes itself. RUNTIME_CLASS names a class's record.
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

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                   \
public:                                               \
    static const CRuntimeClass class##class_name;     \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class, create)                                               \
    const CRuntimeClass class_name::class##class_name{#class_name, RUNTIME_CLASS(base_class), create};       \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class) IMPLEMENT_RUNTIMECLASS(class_name, base_class, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class)                 \
    CObject* class_name::CreateObject() { return new class_name; } \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class, &class_name::CreateObject)
