#pragma once
// A growable array that holds its first few elements inside itself, where
// otherwise the pointer to them would be, and only goes to the heap beyond
// them: the interface of std::vector that the picture's line arrays use,
// with plain pointers as iterators. A SmallVector<float, 2> takes 16 bytes,
// two thirds of a std::vector<float>, and a picture of many short lines (a
// document of 32767 one-point lines) is made without an allocation per array.
//
// For trivially copyable element types only (the arrays hold floats): the
// elements are moved and copied as bytes. At most 2^32 - 1 elements.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

template <typename T, std::size_t N>
class SmallVector {
    static_assert(std::is_trivially_copyable_v<T>, "SmallVector copies its elements as bytes");
    static_assert(N >= 1);
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    // The elements held inside the array itself.
    static constexpr size_type InlineCapacity = N;

    SmallVector() noexcept {}
    explicit SmallVector(size_type n) { resize(n); }
    SmallVector(size_type n, const T& value) { assign(n, value); }
    SmallVector(std::initializer_list<T> init) { assign(init.begin(), init.end()); }
    template <std::input_iterator It>
    SmallVector(It first, It last) {
        assign(first, last);
    }
    SmallVector(const SmallVector& other) { assign(other.begin(), other.end()); }
    SmallVector(SmallVector&& other) noexcept { Take(other); }
    ~SmallVector() { Release(); }

    SmallVector& operator=(const SmallVector& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    SmallVector& operator=(SmallVector&& other) noexcept {
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }
    SmallVector& operator=(std::initializer_list<T> init) {
        assign(init.begin(), init.end());
        return *this;
    }

    void assign(size_type n, const T& value) {
        const T v = value;  // value may lie in this array
        m_size = 0;
        reserve(n);
        std::fill_n(data(), n, v);
        m_size = Size32(n);
    }
    template <std::input_iterator It>
    void assign(It first, It last) {
        if constexpr (std::forward_iterator<It>) {
            const auto n = size_type(std::distance(first, last));
            if (n > m_capacity) {
                // Not from this array: it holds fewer elements than that.
                m_size = 0;
                reserve(n);
            }
            T* out = data();
            for (; first != last; ++first) *out++ = *first;  // a forward copy stays right within this array
            m_size = Size32(n);
        } else {
            clear();
            for (; first != last; ++first) push_back(*first);
        }
    }

    size_type size() const noexcept { return m_size; }
    bool empty() const noexcept { return m_size == 0; }
    size_type capacity() const noexcept { return m_capacity; }
    // Whether the elements lie on the heap rather than inside the array.
    bool OnHeap() const noexcept { return m_capacity > N; }
    static constexpr size_type max_size() noexcept { return std::numeric_limits<std::uint32_t>::max(); }

    T* data() noexcept { return OnHeap() ? m_storage.heap : reinterpret_cast<T*>(m_storage.inside); }
    const T* data() const noexcept {
        return OnHeap() ? m_storage.heap : reinterpret_cast<const T*>(m_storage.inside);
    }
    T& operator[](size_type i) noexcept { return data()[i]; }
    const T& operator[](size_type i) const noexcept { return data()[i]; }
    T& at(size_type i) {
        if (i >= m_size) throw std::out_of_range("SmallVector::at");
        return data()[i];
    }
    const T& at(size_type i) const {
        if (i >= m_size) throw std::out_of_range("SmallVector::at");
        return data()[i];
    }
    T& front() noexcept { return data()[0]; }
    const T& front() const noexcept { return data()[0]; }
    T& back() noexcept { return data()[m_size - 1]; }
    const T& back() const noexcept { return data()[m_size - 1]; }

    iterator begin() noexcept { return data(); }
    const_iterator begin() const noexcept { return data(); }
    const_iterator cbegin() const noexcept { return data(); }
    iterator end() noexcept { return data() + m_size; }
    const_iterator end() const noexcept { return data() + m_size; }
    const_iterator cend() const noexcept { return data() + m_size; }
    reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
    const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
    reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
    const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

    void reserve(size_type n) {
        if (n <= m_capacity) return;
        if (n > max_size()) throw std::length_error("SmallVector::reserve");
        T* bytes = static_cast<T*>(::operator new(n * sizeof(T)));
        if (m_size > 0) std::memcpy(bytes, data(), m_size * sizeof(T));
        Release();
        m_storage.heap = bytes;
        m_capacity = Size32(n);
    }
    // Back into the array itself when the elements fit there, else onto a
    // heap block of their size.
    void shrink_to_fit() {
        if (!OnHeap() || m_capacity == m_size) return;
        if (m_size <= N) {
            T* heap = m_storage.heap;
            std::memcpy(m_storage.inside, heap, m_size * sizeof(T));
            m_capacity = N;
            ::operator delete(heap);
            return;
        }
        SmallVector copy(begin(), end());
        *this = std::move(copy);
    }
    void clear() noexcept { m_size = 0; }

    void resize(size_type n) { resize(n, T()); }
    void resize(size_type n, const T& value) {
        if (n <= m_size) {
            m_size = Size32(n);
            return;
        }
        const T v = value;
        Grow(n);
        std::fill(data() + m_size, data() + n, v);
        m_size = Size32(n);
    }

    void push_back(const T& value) {
        const T v = value;
        if (m_size == m_capacity) Grow(size_type(m_size) + 1);
        data()[m_size++] = v;
    }
    template <typename... Args>
    T& emplace_back(Args&&... args) {
        push_back(T(std::forward<Args>(args)...));
        return back();
    }
    void pop_back() noexcept { --m_size; }

    iterator insert(const_iterator pos, const T& value) { return insert(pos, size_type(1), value); }
    iterator insert(const_iterator pos, size_type count, const T& value) {
        const auto at = size_type(pos - data());
        const T v = value;
        Grow(size_type(m_size) + count);
        T* d = data();
        std::memmove(d + at + count, d + at, (m_size - at) * sizeof(T));
        std::fill_n(d + at, count, v);
        m_size = Size32(m_size + count);
        return d + at;
    }
    template <std::forward_iterator It>
    iterator insert(const_iterator pos, It first, It last) {
        const auto at = size_type(pos - data());
        const auto count = size_type(std::distance(first, last));
        if (count == 0) return data() + at;
        // The range may lie in this array: copy it out first.
        const SmallVector copy(first, last);
        Grow(size_type(m_size) + count);
        T* d = data();
        std::memmove(d + at + count, d + at, (m_size - at) * sizeof(T));
        std::memcpy(d + at, copy.data(), count * sizeof(T));
        m_size = Size32(m_size + count);
        return d + at;
    }
    iterator erase(const_iterator pos) noexcept { return erase(pos, pos + 1); }
    iterator erase(const_iterator first, const_iterator last) noexcept {
        T* d = data();
        const auto from = size_type(first - d), to = size_type(last - d);
        std::memmove(d + from, d + to, (m_size - to) * sizeof(T));
        m_size = Size32(m_size - (to - from));
        return d + from;
    }

    void swap(SmallVector& other) noexcept { std::swap(*this, other); }
    friend void swap(SmallVector& a, SmallVector& b) noexcept { a.swap(b); }

    friend bool operator==(const SmallVector& a, const SmallVector& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static std::uint32_t Size32(size_type n) { return static_cast<std::uint32_t>(n); }

    // Room for at least n elements, growing by doubling as std::vector does.
    void Grow(size_type n) {
        if (n <= m_capacity) return;
        if (n > max_size()) throw std::length_error("SmallVector: too many elements");
        reserve(std::max(n, std::min<size_type>(max_size(), size_type(m_capacity) * 2)));
    }
    void Release() noexcept {
        if (OnHeap()) ::operator delete(m_storage.heap);
        m_capacity = N;
    }
    // Takes other's elements; other is left empty, its elements inside.
    void Take(SmallVector& other) noexcept {
        std::memcpy(&m_storage, &other.m_storage, sizeof m_storage);
        m_size = other.m_size;
        m_capacity = other.m_capacity;
        other.m_size = 0;
        other.m_capacity = N;
    }

    // The elements: inside while there are at most N, else on the heap.
    union Storage {
        T* heap;
        alignas(T) unsigned char inside[N * sizeof(T)];
    } m_storage{};
    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = N;
};
