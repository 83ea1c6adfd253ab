// The load list of a designed steel or timber member.
#include "results/listy/listy_obciazen_wymiaru.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "results/listy/okno_listy.h"
#include "results/warianty.h"

namespace qd6::wyniki {

namespace {

using KomorkiWymiaru = std::vector<std::string>;

// The attribute word of a .WAR attribute byte in the European forms.
std::string AtrybutBajtuEN(std::uint8_t bajt) {
  switch (bajt) {
    case 0: return "  Wyłączony";
    case 1: return "  Stały";
    case 2: return "  Zmienny";
    case 3: return "  Warunkowy ";
    case 10: return "  Stały(1)";
    default: return "";
  }
}

// The load-duration class of a variant (.WAR byte 212).
std::string KlasaTrwaniaWariantu(std::uint8_t klasa) {
  static const char* const slowa[5] = {" Stałe", " Długotrwałe", " Średniotrwałe", " Krótkotrwałe", " Chwilowe"};
  return klasa <= 4 ? slowa[klasa] : "";
}

}  // namespace

void BudujListeObciazenWymiaru(const Wyniki& w, const std::vector<TSkladnikObwiedni>& maks,
                               const std::vector<TSkladnikObwiedni>& min, bool dwie, bool drewno, TLista& l) {
  // The task's .WAR records: the store's copy, or read when it is empty.
  std::vector<TSchematObciazen> plik;
  const std::vector<TSchematObciazen>* war = &w.SchematyWariantow;
  if (war->empty()) {
    static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), plik));  // its message is shown
    war = &plik;
  }
  auto rekord = [&](std::int32_t v) -> const TSchematObciazen* {
    return v >= 1 && v <= static_cast<std::int32_t>(war->size()) ? &(*war)[static_cast<std::size_t>(v - 1)] : nullptr;
  };
  auto kod = [&](std::int32_t v) {
    return v >= 1 && v <= static_cast<std::int32_t>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[static_cast<std::size_t>(v - 1)]
                                                                               : 0;
  };
  auto nazwa = [&](std::int32_t v) {
    const TSchematObciazen* r = rekord(v);
    if (r != nullptr) return r->Nazwa.Tekst();
    return v >= 1 && v <= static_cast<std::int32_t>(w.NazwyWariantow.size()) ? w.NazwyWariantow[static_cast<std::size_t>(v - 1)]
                                                                            : std::string();
  };
  // The exclusion groups of a conditional variant after " Grupy:", joined
  // by commas.
  auto grupy = [&](std::int32_t v) {
    std::string t = " Grupy:";
    bool pierwsza = true;
    if (const TSchematObciazen* r = rekord(v))
      for (std::uint8_t g : r->GrupyWykluczen)
        if (g != 0) {
          t += (pierwsza ? "" : ",") + std::to_string(g);
          pierwsza = false;
        }
    return t;
  };
  const bool en = w.Menu.UkladOsiEN;
  const std::int32_t B = w.LiczbaBazowych();
  const int miejsca = w.NaglowekZadania.MiejscaListy;
  // The European forms leave out the dependent variants and the EN
  // combinations; the Polish forms list the whole table.
  auto listowany = [&](std::int32_t v) {
    const std::int32_t k = kod(v);
    return !en || std::abs(k) < 4 || k == 10;
  };
  auto numer = [&](std::int32_t v) { return std::to_string(v) + (v > B ? "/" + std::to_string(v - B) : ""); };
  const std::string jeden = w.Liczby.KropkaDziesietna ? "1.0" : "1,0";
  auto mnoznik = [&](const std::vector<double>& m, std::int32_t v) {
    if (!w.Menu.ObliczenObw) return jeden;
    return FormatujLiczbe(w.Liczby, miejsca, v >= 1 && v <= static_cast<std::int32_t>(m.size()) ? m[static_cast<std::size_t>(v - 1)] : 0.0);
  };
  auto udzial = [&](std::int32_t v) {
    const auto& m = w.MnoznikiDynamiczne;
    return FormatujLiczbe(w.Liczby, miejsca, v >= 1 && v <= static_cast<std::int32_t>(m.size()) ? m[static_cast<std::size_t>(v - 1)] : 1.0);
  };
  auto atrybutPNB = [&](std::int32_t v) {
    const std::int32_t k = std::abs(kod(v));
    return EtykietaAtrybutu(k) + (k == 3 ? " " : "");
  };
  const bool drewnoPNB = drewno && !en;
  // The groups column is there when a listed variant's attribute byte is
  // above 2 (the timber Polish form has none).
  bool zGrupami = false;
  for (const auto* lista : {&maks, &min})
    for (const TSkladnikObwiedni& s : *lista)
      if (listowany(s.Wariant) && rekord(s.Wariant) != nullptr && rekord(s.Wariant)->Atrybut > 2) zGrupami = true;
  if (drewnoPNB) zGrupami = false;

  auto linia = [&](const TSkladnikObwiedni& s) {
    const std::int32_t v = s.Wariant;
    const TSchematObciazen* r = rekord(v);
    KomorkiWymiaru k{numer(v)};
    if (!drewnoPNB) k.push_back("  " + PierwszeZnaki(nazwa(v), 41));
    if (drewno) k.push_back(KlasaTrwaniaWariantu(r != nullptr ? r->KlasaTrwania : 0));
    if (en) {
      k.push_back("  " + FormatujLiczbe(w.Liczby, 2, s.MnoznikDodatni));
      k.push_back(AtrybutBajtuEN(r != nullptr ? r->Atrybut : 0));
    } else {
      k.push_back(" " + mnoznik(w.MnoznikiDodatnie, v));
      k.push_back(" " + mnoznik(w.MnoznikiUjemne, v));
      k.push_back(" " + udzial(v));
      k.push_back(atrybutPNB(v));
    }
    if (zGrupami) k.push_back(r != nullptr && r->Atrybut == 3 ? grupy(v) : "");
    return k;
  };
  std::vector<KomorkiWymiaru> mx, mn;
  for (const TSkladnikObwiedni& s : maks)
    if (listowany(s.Wariant)) mx.push_back(linia(s));
  if (dwie)
    for (const TSkladnikObwiedni& s : min)
      if (listowany(s.Wariant)) mn.push_back(linia(s));

  l.Naglowki.fill("");
  std::array<bool, 12> doLewej{};
  int c = 0;
  l.Naglowki[static_cast<std::size_t>(c++)] = "Nr";
  if (!drewnoPNB) {
    doLewej[static_cast<std::size_t>(c)] = true;
    l.Naglowki[static_cast<std::size_t>(c++)] = " Opis";
  }
  if (drewno) {
    // The Polish timber form right-aligns the class word with the numbers.
    doLewej[static_cast<std::size_t>(c)] = !drewnoPNB;
    l.Naglowki[static_cast<std::size_t>(c++)] = " Klasa";
  }
  if (en) {
    l.Naglowki[static_cast<std::size_t>(c++)] = " Mnożnik";
  } else {
    l.Naglowki[static_cast<std::size_t>(c++)] = " Obc(+)";
    l.Naglowki[static_cast<std::size_t>(c++)] = " Obc(-)";
    l.Naglowki[static_cast<std::size_t>(c++)] = " Udz.";
  }
  doLewej[static_cast<std::size_t>(c)] = true;
  l.Naglowki[static_cast<std::size_t>(c++)] = " Atrybut";
  if (zGrupami) {
    doLewej[static_cast<std::size_t>(c)] = true;
    l.Naglowki[static_cast<std::size_t>(c++)] = " Grupy";
  }
  UlozKomorkiListy(l, c, mx, mn, doLewej);
  l.DwieListy = dwie;
  // The headings of the left-aligned columns stand at their left; the
  // European forms put "Nr" at the right; the rest are centred.
  for (int k = 0; k < c; ++k)
    if (doLewej[static_cast<std::size_t>(k)]) l.WyrownanieNaglowkow[static_cast<std::size_t>(k)] = ui::taLeftJustify;
  if (en) l.WyrownanieNaglowkow[0] = ui::taRightJustify;
}

int PokazListeObciazenWymiaru(Wyniki& w, const std::string& tytul, const std::vector<TSkladnikObwiedni>& maks,
                              const std::vector<TSkladnikObwiedni>& min, bool dwie, bool drewno) {
  TFormListy f(w, [&](TLista& l) {
    BudujListeObciazenWymiaru(w, maks, min, dwie, drewno, l);
    l.Tytul = tytul;
  });
  f.CheckBoxNumery.SetVisible(false);
  f.SpeedButtonZapisz.SetVisible(false);
  f.HaslaSuflera = {"Wymiar/Lista obciążeń"};
  return f.ShowModal();
}

}  // namespace qd6::wyniki
