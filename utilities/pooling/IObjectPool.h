#pragma once

class ObjectPoolItem;

// Hands out pre-created objects by id and takes them back.
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    // A free copy of the id, or false (and nullptr) when none is left.
    virtual bool GetObject(int id, ObjectPoolItem*& newObject) = 0;
    virtual bool ReturnObject(int id, ObjectPoolItem* objectToReturn) = 0;
};
