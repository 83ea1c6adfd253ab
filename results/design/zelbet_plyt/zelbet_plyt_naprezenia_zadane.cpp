#include "results/design/zelbet_plyt/zelbet_plyt_naprezenia_zadane.h"

#include <algorithm>
#include <string>

#include "common/liczby.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/dialogi/odchylka.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

PlikZadania PlikNaprezen(Wyniki& w) { return w.Plik("SIP", sizeof(TNaprezeniaPlyty)); }

std::string Mpa(const Wyniki& w, double v, const char* odstep) {
  return FormatujLiczbe(w.Liczby, 2, v) + odstep + "MPa";
}

}  // namespace

void ZacznijNaprezeniaZadane(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  s.ListaNaprezenZadanych.clear();
  const PlikZadania sip = PlikNaprezen(w);
  if (sip.Istnieje()) static_cast<void>(CzytajPlik(w, sip, s.ListaNaprezenZadanych));  // its message is shown
}

bool ZadajNaprezeniaWybranym(Wyniki& w, const std::vector<std::int32_t>& wybor) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (wybor.empty()) return false;
  const std::uint8_t k = s.SkladowaNaprezenPowloki == 2 ? 2 : s.SkladowaNaprezenPowloki == 3 ? 3 : 1;
  // The values offered: those of the last record typed, a zero one as
  // -fctm of the set (the tension a shrinking slab may take).
  double sx = 0, sy = 0;
  if (!s.ListaNaprezenZadanych.empty()) {
    sx = s.ListaNaprezenZadanych.back().SigmaX;
    sy = s.ListaNaprezenZadanych.back().SigmaY;
  }
  const double fctm = s.AktualneDaneZelb.Fctm;
  if (sx == 0) sx = -fctm;
  if (sy == 0) sy = -fctm;
  if (k == 3) {
    TFormFcdFck d(w);
    PrzygotujDialog(w, d);
    d.SetCaption("Naprężenia");
    d.Label1.SetCaption("Sigma X");
    d.Label2.SetCaption("Sigma Y");
    d.EditFcd.SetText(Mpa(w, sx, " "));
    d.EditFck.SetText(Mpa(w, sy, " "));
    d.SpeedButtonWybor.SetVisible(false);
    if (d.ShowModal() != ui::mrOk) return false;
    sx = TekstNaLiczbe(w.Liczby, d.EditFcd.Text());
    sy = TekstNaLiczbe(w.Liczby, d.EditFck.Text());
  } else {
    TFormOdchylka d(w);
    d.Rodzaj = RodzajOdchylki::Naprezenie;
    PrzygotujDialog(w, d);
    d.SetCaption(k == 1 ? "Naprężenia X" : "Naprężenia Y");
    d.EditOdchylka.SetText(Mpa(w, k == 1 ? sx : sy, ""));
    if (PokazDialogWMiejscu(w, d) != ui::mrOk) return false;
    (k == 1 ? sx : sy) = TekstNaLiczbe(w.Liczby, d.EditOdchylka.Text());
  }
  // Shrinkage pulls: a positive value is said to be odd and kept.
  if ((k != 2 && sx > 0) || (k != 1 && sy > 0)) Komunikat(w, "UWAGA", "Naprężenia od skurczu", "powinny być ujemne");
  // The first record of each picked element takes the entered
  // components, the other kept; an element without one gets a new record.
  for (std::int32_t e : wybor) {
    TNaprezeniaPlyty* r = nullptr;
    for (TNaprezeniaPlyty& n : s.ListaNaprezenZadanych)
      if (n.Element == e) {
        r = &n;
        break;
      }
    if (!r) {
      s.ListaNaprezenZadanych.push_back(TNaprezeniaPlyty{e, {}, 0, 0});
      r = &s.ListaNaprezenZadanych.back();
    }
    if (k != 2) r->SigmaX = sx;
    if (k != 1) r->SigmaY = sy;
  }
  // Both components typed: the drawing and the following picks go on
  // with σx.
  if (k == 3) s.SkladowaNaprezenPowloki = 1;
  return true;
}

void ZapiszNaprezeniaZadane(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  std::vector<TNaprezeniaPlyty> r;
  for (const TNaprezeniaPlyty& n : s.ListaNaprezenZadanych)
    if (n.SigmaX != 0 || n.SigmaY != 0) r.push_back(n);
  const PlikZadania sip = PlikNaprezen(w);
  if (!r.empty())
    static_cast<void>(ZapisUdany(w, sip, sip.ZapiszWszystkie(r)));  // its message is shown
  else if (sip.Istnieje())
    static_cast<void>(UsunPlik(w, sip));  // its message is shown
  s.ListaNaprezenZadanych.clear();
  s.ZadaniaWyboru &= static_cast<std::uint8_t>(~ZwStrefyNaprezen);
}

std::vector<std::uint8_t> ElementyZNaprezeniemWOsi(Wyniki& w) {
  const std::size_t k = w.ZelbetPlyt.SkladowaNaprezenPowloki == 2 ? 1 : 0;
  const std::int32_t E = w.LiczbaPlaskich();
  std::vector<std::uint8_t> z(static_cast<std::size_t>(std::max(E, 0)), 0);
  std::vector<TNaprezeniaPlyty> sip;
  const PlikZadania plik = PlikNaprezen(w);
  if (!plik.Istnieje() || plik.CzytajWszystkie(sip) != StanPliku::Ok) return z;
  for (const TNaprezeniaPlyty& n : sip)
    if (n.Element >= 1 && n.Element <= E && (k == 0 ? n.SigmaX : n.SigmaY) != 0)
      z[static_cast<std::size_t>(n.Element - 1)] = 1;
  return z;
}

bool DodajOdczytyNaprezenWOsi(Wyniki& w, const std::vector<std::int32_t>& wybor) {
  const std::vector<std::uint8_t> wybieralne = ElementyZNaprezeniemWOsi(w);
  auto& M = w.Rysunek.MiejscaOdczytu;
  bool dodane = false;
  for (std::int32_t e : wybor) {
    if (e < 1 || static_cast<std::size_t>(e) > wybieralne.size() || !wybieralne[static_cast<std::size_t>(e - 1)]) continue;
    dodane = true;
    if (std::any_of(M.begin(), M.end(),
                    [e](const TMiejsceOdczytu& m) { return m.Rodzaj == kOdczytNaprezenWOsiPlyty && m.Element == e; }))
      continue;
    TMiejsceOdczytu m{};
    m.Rodzaj = kOdczytNaprezenWOsiPlyty;
    m.Element = e;
    M.push_back(m);
  }
  return dodane;
}

void ZakonczPokazNaprezen(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  auto& M = w.Rysunek.MiejscaOdczytu;
  M.erase(std::remove_if(M.begin(), M.end(), [](const TMiejsceOdczytu& m) { return m.Rodzaj == kOdczytNaprezenWOsiPlyty; }),
          M.end());
  s.MapaNaprezenWidoczna = false;
  s.ZadaniaWyboru &= static_cast<std::uint8_t>(~ZwOdczytNaprezen);
}

}  // namespace qd6::wyniki
