#include "results/kombinacje_en.h"

#include <algorithm>
#include <map>

#include "platform/kodowanie.h"
#include "results/warianty.h"
#include "results/warianty_dodane.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

// Rewrites a file with the records kept, erasing it when none remain.
template <class T>
StanPliku ZapiszLubUsunPlik(const PlikZadania& p, const std::vector<T>& r) {
  if (r.empty()) return p.Usun();
  return p.ZapiszWszystkie(r);
}

TSchematObciazen RekordKombinacji(const std::string& opis) {
  TSchematObciazen s{};
  s.Nazwa.Ustaw(opis);
  s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
  s.Atrybut = 5;
  return s;
}

}  // namespace

bool ZapiszSkladniki(Wyniki& w, bool nowa, std::vector<TKombinacjaEN>& skladniki) {
  PlikZadania den = w.Plik("DEN", sizeof(TKombinacjaEN));
  PlikZadania dod = w.Plik("DOD", sizeof(TWariantDodany));
  const std::int32_t D = w.DefiniowanyWariant;
  std::vector<TWariantDodany> noweDod;
  for (const TKombinacjaEN& k : skladniki)
    noweDod.push_back(
        {k.NumerKombinacji, k.NumerSkladnika, static_cast<float>(k.MnoznikObciazenia * k.WspolczynnikRedukcyjny)});
  if (nowa) {
    std::vector<TKombinacjaEN> d;
    std::vector<TWariantDodany> o;
    static_cast<void>(CzytajPlik(w, den, d));  // its message is shown
    static_cast<void>(CzytajPlik(w, dod, o));  // its message is shown
    d.insert(d.end(), skladniki.begin(), skladniki.end());
    o.insert(o.end(), noweDod.begin(), noweDod.end());
    bool ok = d.empty() || den.ZapiszWszystkie(d) == StanPliku::Ok;
    return (o.empty() || dod.ZapiszWszystkie(o) == StanPliku::Ok) && ok;
  }
  std::vector<TKombinacjaEN> d, dn;
  static_cast<void>(CzytajPlik(w, den, d));  // its message is shown
  for (const auto& r : d)
    if (r.NumerKombinacji < D) dn.push_back(r);
  dn.insert(dn.end(), skladniki.begin(), skladniki.end());
  for (const auto& r : d)
    if (r.NumerKombinacji > D) dn.push_back(r);
  std::vector<TWariantDodany> o, on;
  static_cast<void>(CzytajPlik(w, dod, o));  // its message is shown
  for (const auto& r : o)
    if (r.Wariant < D) on.push_back(r);
  on.insert(on.end(), noweDod.begin(), noweDod.end());
  for (const auto& r : o)
    if (r.Wariant > D) on.push_back(r);
  bool ok = ZapiszLubUsunPlik(den, dn) == StanPliku::Ok;
  return ZapiszLubUsunPlik(dod, on) == StanPliku::Ok && ok;
}

std::int32_t ZapiszNowaKombinacje(Wyniki& w, const std::string& opis, std::vector<TKombinacjaEN> skladniki) {
  const std::int32_t v = w.LiczbaWariantow() + 1;
  ++w.NaglowekZadania.LiczbaWariantowDodanych;
  w.DefiniowanyWariant = v;
  ZapiszNaglowekZadania(w);
  for (auto& k : skladniki) k.NumerKombinacji = v;
  PlikZadania war = w.Plik("WAR", sizeof(TSchematObciazen));
  std::vector<TSchematObciazen> rek;
  static_cast<void>(CzytajPlik(w, war, rek));  // its message is shown
  // The new record must become record v: a short file is padded with blank
  // records so that no later variant takes another's place.
  if (static_cast<std::int32_t>(rek.size()) > v - 1) rek.resize(v - 1);
  while (static_cast<std::int32_t>(rek.size()) < v - 1) rek.push_back(TSchematObciazen{});
  rek.push_back(RekordKombinacji(opis));
  static_cast<void>(ZapisUdany(w, war, war.ZapiszWszystkie(rek)));  // its message is shown
  ZapiszSkladniki(w, true, skladniki);
  PoliczWariantyDodane(w);
  CzytajAtrybutyWariantow(w);
  return v;
}

int ZapiszKombinacjeGrupy(Wyniki& w, const std::string& opis, const std::vector<TKombinacjaEN>& skladniki) {
  std::vector<TSchematObciazen> rek;
  static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), rek));  // its message is shown
  auto grupa = [&](std::int32_t v) -> int {
    if (v < 1 || v > static_cast<std::int32_t>(rek.size())) return 0;
    const TSchematObciazen& r = rek[v - 1];
    return r.Atrybut == AtrWarunkowy ? r.GrupyWykluczen[0] : 0;
  };
  std::vector<TKombinacjaEN> stale;
  std::map<int, std::vector<TKombinacjaEN>> grupy;
  for (const TKombinacjaEN& k : skladniki) {
    int g = grupa(k.NumerSkladnika);
    if (g == 0)
      stale.push_back(k);
    else
      grupy[g].push_back(k);
  }
  std::vector<std::vector<TKombinacjaEN>> G;
  for (auto& [g, czl] : grupy)
    if (G.size() < 5) G.push_back(czl);
  if (G.empty()) {
    ZapiszNowaKombinacje(w, opis, skladniki);
    return 1;
  }
  std::vector<std::size_t> wybor(G.size(), 0);
  int ile = 0;
  for (;;) {
    std::vector<TKombinacjaEN> komb = stale;
    std::string nazwa = platform::Utf8NaCp1250(opis) + " (";
    for (std::size_t i = 0; i < G.size(); ++i) {
      const TKombinacjaEN& k = G[i][wybor[i]];
      komb.push_back(k);
      if (i > 0) nazwa += "/";
      nazwa += std::to_string(k.NumerSkladnika);
      if (nazwa.size() > 40) nazwa.resize(40);
    }
    if (nazwa.size() < 40) nazwa += ")";
    ZapiszNowaKombinacje(w, platform::Cp1250NaUtf8(nazwa), komb);
    ++ile;
    // G1 varies slowest, the last group fastest.
    std::size_t i = G.size();
    while (i > 0) {
      --i;
      if (++wybor[i] < G[i].size()) break;
      wybor[i] = 0;
      if (i == 0) return ile;
    }
  }
}

bool ZmienKombinacje(Wyniki& w, std::int32_t D, const std::string& opis, std::vector<TKombinacjaEN> skladniki) {
  PlikZadania war = w.Plik("WAR", sizeof(TSchematObciazen));
  TSchematObciazen s;
  if (war.Czytaj(D - 1, s) != StanPliku::Ok) return false;
  s.Nazwa.Ustaw(opis);
  static_cast<void>(ZapisUdany(w, war, war.Zapisz(D - 1, s)));  // its message is shown
  for (auto& k : skladniki) k.NumerKombinacji = D;
  w.DefiniowanyWariant = D;
  bool ok = ZapiszSkladniki(w, false, skladniki);
  return PoliczWariantyDodane(w) && ok;
}

bool UsunKombinacje(Wyniki& w, const std::set<std::int32_t>& S) {
  const int B = std::max(0, w.LiczbaBazowych());
  // The saved sets and every file naming a variant follow the deletion.
  UsunZapisaneZestawyAtrybutow(w);
  for (auto v = S.rbegin(); v != S.rend(); ++v)
    if (*v > B && !UsunWariantZPlikow(w, *v)) return false;
  PlikZadania war = w.Plik("WAR", sizeof(TSchematObciazen));
  std::vector<TSchematObciazen> rek, zostaja;
  static_cast<void>(CzytajPlik(w, war, rek));  // its message is shown
  for (std::size_t i = 0; i < rek.size(); ++i)
    if (!S.count(static_cast<std::int32_t>(i + 1))) zostaja.push_back(rek[i]);
  static_cast<void>(ZapisUdany(w, war, war.ZapiszWszystkie(zostaja)));  // its message is shown
  PlikZadania aen = w.Plik("AEN", sizeof(TWspolczynnikiEN));
  std::vector<TWspolczynnikiEN> en, enZostaja;
  if (aen.Istnieje() && aen.CzytajWszystkie(en) == StanPliku::Ok) {
    for (std::size_t i = 0; i < en.size(); ++i)
      if (!S.count(static_cast<std::int32_t>(i + 1))) enZostaja.push_back(en[i]);
    static_cast<void>(ZapisUdany(w, aen, aen.ZapiszWszystkie(enZostaja)));  // its message is shown
  }
  w.NaglowekZadania.LiczbaWariantowDodanych = std::max<std::int32_t>(0, static_cast<std::int32_t>(zostaja.size()) - B);
  w.Menu.SumujObw = true;
  w.Menu.AutomatEN = w.Menu.WyborKombEN = w.Menu.WyborObw = false;
  ZapiszNaglowekZadania(w);
  CzytajAtrybutyWariantow(w);

  // A kept record moves down by the number of deleted variants below it;
  // counting only the deleted combinations met in the file would leave the
  // later ones behind when a deleted combination has no records there.
  auto przenumeruj = [&](auto& lista, auto numer) {
    std::remove_reference_t<decltype(lista)> wynik;
    for (auto r : lista) {
      std::int32_t& nr = numer(r);
      if (S.count(nr)) continue;
      nr -= static_cast<std::int32_t>(std::distance(S.begin(), S.lower_bound(nr)));
      wynik.push_back(r);
    }
    lista = wynik;
  };
  PlikZadania den = w.Plik("DEN", sizeof(TKombinacjaEN));
  std::vector<TKombinacjaEN> d;
  static_cast<void>(CzytajPlik(w, den, d));  // its message is shown
  przenumeruj(d, [](TKombinacjaEN& r) -> std::int32_t& { return r.NumerKombinacji; });
  static_cast<void>(ZapisUdany(w, den, ZapiszLubUsunPlik(den, d)));  // its message is shown
  PlikZadania dod = w.Plik("DOD", sizeof(TWariantDodany));
  std::vector<TWariantDodany> o;
  static_cast<void>(CzytajPlik(w, dod, o));  // its message is shown
  przenumeruj(o, [](TWariantDodany& r) -> std::int32_t& { return r.Wariant; });
  static_cast<void>(ZapisUdany(w, dod, ZapiszLubUsunPlik(dod, o)));  // its message is shown

  ObetnijPlikiWynikow(w);
  bool ok = true;
  for (int v = B + 1; v <= B + w.LiczbaDodanych(); ++v) {
    w.DefiniowanyWariant = v;
    ok &= PoliczWariantyDodane(w);
  }
  return ok;
}

}  // namespace qd6::wyniki
