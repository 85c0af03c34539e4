#pragma once

#include "data/cstr.h"
#include "data/messages.h"
#include "platform/bounded_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

// What Add stores for an element; element types may overload this (found by argument-dependent
// lookup) to store something other than a plain copy.
template <class T> const T& ElementToAdd(const T& element) {
    return element;
}

// An array whose capacity is fixed once, by Init, and never grows: Add on a full array drops
// the element without a word. Every list of the program enforces its limit this way.
template <class T> class CFixedArray {
public:
    CFixedArray() = default;
    CFixedArray(const CFixedArray&) = delete;
    CFixedArray& operator=(const CFixedArray&) = delete;

    // Allocates `capacity` elements (value-initialised) and sets count. 0 on success; 1 when
    // the storage cannot be had ("内存空间已满 !" on standard output), leaving the array empty.
    int Init(int newCount, int newCapacity) {
        items_.reset();
        count_ = 0;
        capacity_ = 0;
        if (newCapacity < 0 || newCount < 0 || newCount > newCapacity) {
            ReportOutOfMemory();
            return 1;
        }
        try {
            items_.reset(new T[static_cast<size_t>(newCapacity)]());
        } catch (const std::bad_alloc&) {
            ReportOutOfMemory();
            return 1;
        }
        count_ = newCount;
        capacity_ = newCapacity;
        return 0;
    }

    bool HasStorage() const { return items_ != nullptr; }
    int Count() const { return count_; }
    int Capacity() const { return capacity_; }
    T& At(int i) { return items_[static_cast<size_t>(i)]; }
    const T& At(int i) const { return items_[static_cast<size_t>(i)]; }
    T* Data() { return items_.get(); }
    const T* Data() const { return items_.get(); }

    void Add(const T& element) {
        if (count_ < capacity_)
            items_[static_cast<size_t>(count_++)] = ElementToAdd(element);
    }
    void Clear() { count_ = 0; }
    void SetCount(int n) {
        if (n >= 0 && n <= capacity_)
            count_ = n;
    }
    void RemoveAt(int i) {
        if (count_ <= 0 || i < 0 || i >= count_)
            return;
        std::move(items_.get() + i + 1, items_.get() + count_, items_.get() + i);
        --count_;
    }

    void CopyFrom(const CFixedArray& other) {
        if (Init(0, other.count_) != 0)
            return;
        std::copy(other.items_.get(), other.items_.get() + other.count_, items_.get());
        count_ = other.count_;
    }

    // Reads a file of 8-byte records. Without storage the array is first sized from the file
    // ((size + 1) / 8 records, one spare). Up to Count() records are read; records the file
    // lacks are zero bytes. 0 on success; 1 when the file cannot be read (missing, not a
    // regular file, over the data-file limit, a read error), in which case all Count()
    // records are zeroed and *fault, when given, says why.
    int LoadRecords(const std::string& path, platform::FileFault* fault = nullptr) {
        static_assert(sizeof(T) == 8 && std::is_trivially_copyable_v<T>,
                      "LoadRecords reads 8-byte records");
        std::FILE* f = platform::OpenBoundedFile(path, platform::kDataFileLimit, fault);
        if (!f) {
            ZeroRecords();
            return 1;
        }
        if (!items_) {
            std::fseek(f, 0, SEEK_END);
            long size = std::ftell(f);
            std::fseek(f, 0, SEEK_SET);
            int n = size > 0 ? static_cast<int>((size + 1) / 8) : 0;
            if (Init(n, n + 1) != 0) {
                std::fclose(f);
                return 1;
            }
        }
        size_t got = std::fread(items_.get(), sizeof(T), static_cast<size_t>(count_), f);
        const bool failed = std::ferror(f) != 0;
        std::fclose(f);
        if (failed) {
            // Half a file read is no file: the records are what a missing one leaves.
            ZeroRecords();
            if (fault)
                *fault = platform::FileFault::ReadError;
            return 1;
        }
        if (got < static_cast<size_t>(count_))
            std::memset(static_cast<void*>(items_.get() + got), 0, sizeof(T) * (count_ - got));
        return 0;
    }

private:
    void ZeroRecords() {
        if (items_)
            std::memset(static_cast<void*>(items_.get()), 0, sizeof(T) * count_);
    }

    std::unique_ptr<T[]> items_;
    int count_ = 0;
    int capacity_ = 0;
};

using CStrList = CFixedArray<CStr>;
