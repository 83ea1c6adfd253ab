#pragma once
// The elements of a regular mesh or frame repeat: the same corners in the
// element's own axes (the same length and end turnings of a bar), the same
// rigidities, the same loads of unit parameters. An
// element whose inputs are, bit for bit, those of an element built before
// takes that element's matrices instead of building them again; the
// kernels are pure functions of their inputs, so the copy is exactly what
// building would give. The inputs are written into a key value by value
// (an extended real by its ten bytes, not the padding of its storage).
// At most kNajwiecej different elements are kept: an irregular mesh, where
// hardly any repeats, stops adding once the store is full. The store serves
// a stage that makes its elements on several threads: looks and additions
// take its lock, and an element found stays where it is (the map's nodes
// never move), so it is read after the lock is let go.
#include <cstddef>
#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace qd6::kalder {

template <class Element>
class PowtorzoneElementy {
 public:
  static constexpr std::size_t kNajwiecej = 1024;

  class Klucz {
   public:
    void Dodaj(long double v) { bajty_.append(reinterpret_cast<const char*>(&v), 10); }
    void Dodaj(double v) { bajty_.append(reinterpret_cast<const char*>(&v), sizeof v); }
    void Dodaj(int v) { bajty_.append(reinterpret_cast<const char*>(&v), sizeof v); }
    void Dodaj(const long double* v, int n) {
      for (int i = 0; i < n; ++i) Dodaj(v[i]);
    }
    void Wyczysc() { bajty_.clear(); }

   private:
    friend class PowtorzoneElementy;
    std::string bajty_;
  };

  // The element built before from the same inputs, or null.
  const Element* Znajdz(const Klucz& k) const {
    std::shared_lock<std::shared_mutex> l(m_);
    const auto it = elementy_.find(k.bajty_);
    return it == elementy_.end() ? nullptr : &it->second;
  }
  void Zapamietaj(const Klucz& k, const Element& e) {
    std::unique_lock<std::shared_mutex> l(m_);
    if (elementy_.size() < kNajwiecej) elementy_.emplace(k.bajty_, e);
  }
  std::size_t Liczba() const {
    std::shared_lock<std::shared_mutex> l(m_);
    return elementy_.size();
  }

 private:
  mutable std::shared_mutex m_;
  std::unordered_map<std::string, Element> elementy_;
};

}  // namespace qd6::kalder
