// The "Podwójne" submenus of the bar and plane-element menus.
#include "editor/okno/edycja/podwojne_okna.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "komunikaty/komunikat.h"
#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "common/liczby_pola.h"
#include "common/rekordy_plikow.h"
#include "editor/cofanie.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edycja/podwojne.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/przekroje/rysunek_przekrojow.h"
#include "editor/okno/siatka/podwojne_elementy.h"
#include "editor/okno/siatka/obszar_ksztaltow.h"
#include "editor/porady.h"
#include "editor/przekroje/przekroje.h"
#include "common/naglowek_zadania.h"
#include "common/rejestr.h"
#include "platform/pliki.h"
#include "ui/aplikacja.h"
#include "ui/dialogi.h"
#include "editor/okno/edycja/rodzaje_elementow.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

template <class TPodwojneOkna>
std::vector<std::string> Lista(const PlikZadania& p) {
  std::vector<TPodwojneOkna> r;
  std::vector<std::string> l;
  if (!p.Istnieje() || p.CzytajWszystkie(r) != StanPliku::Ok) return l;
  for (std::size_t i = 0; i < r.size(); ++i) l.push_back(std::to_string(i + 1) + ". " + r[i].Nazwa.Tekst());
  return l;
}

void Wypelnij(ui::ComboBox& c, const std::vector<std::string>& l, std::int32_t wybrany) {
  c.Style = ui::csDropDownList;
  c.Items().Clear();
  for (const std::string& t : l) c.Items().Add(t);
  if (l.empty()) return;
  c.SetItemIndex(wybrany >= 1 && wybrany <= static_cast<std::int32_t>(l.size()) ? wybrany - 1 : 0);
}

}  // namespace

TFormPodwojnyPret::TFormPodwojnyPret(Edytor& e) : Form("TFormPodwojnyPret"), e_(e) {
  SetCaption("Podwójne pręty");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBox1.SetCaption(" Drugi pręt ");
  LabelMat.SetCaption("Materiał");
  LabelPrz.SetCaption("Przekroj");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetDefault(true);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonNowyMat.SetCaption("Nowy materiał");
  SpeedButtonNowyPrz.SetCaption("Nowy przekrój");
  ui::Describe(*this, {ui::Item(ui::Group(GroupBox1, {&LabelMat, ui::Item(&ComboBoxMat).Chars(40).Fill(), &SpeedButtonNowyMat,
                                                      &LabelPrz, ui::Item(&ComboBoxPrz).Chars(40).Fill(),
                                                      &SpeedButtonNowyPrz}))
                           .Fill(),
                       ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch(), &SpeedButtonHelp}});
  Wypelnij(ComboBoxMat, Lista<TMaterial>(e_.Pliki().MAT), e_.Edycja.DrugiMaterial);
  Wypelnij(ComboBoxPrz, Lista<TPrzekroj>(e_.Pliki().PRZ), e_.Edycja.DrugiPrzekroj);
  SpeedButtonNowyMat.OnClick = [this](ui::Component*) {
    MenuBazyMaterialow(e_, MatZBazy, nullptr, [this] { NowyMaterialDodany(); });
    const ui::TPoint m = ui::Mouse().CursorPos();
    PopupMenuNowyMat.Popup(m.X, m.Y);
    ButtonOK.SetFocus();
  };
  const auto nowyMaterial = [this](int rodzaj) {
    return [this, rodzaj](ui::Component*) {
      TMaterial wynik{};
      if (NowyMaterialRodzaju(e_, rodzaj, wynik)) NowyMaterialDodany();
    };
  };
  MatStal.OnClick = nowyMaterial(0);
  MatBeton.OnClick = nowyMaterial(1);
  MatDrewno.OnClick = nowyMaterial(2);
  MatInny.OnClick = nowyMaterial(3);
  SpeedButtonNowyPrz.OnClick = [this](ui::Component*) {
    const ui::TPoint m = ui::Mouse().CursorPos();
    PopupMenuNowyPrz.Popup(m.X, m.Y);
    ButtonOK.SetFocus();
  };
  // The section program makes a section of the second member's material,
  // given to no bar until the member is placed.
  PrzObliczany.OnClick = [this](ui::Component*) {
    bool anulowano = false;
    e_.Przekroje.PrzekrojDlaGeneratora = true;
    const bool ok = ObliczPrzekroj(e_, true, std::max(ComboBoxMat.ItemIndex() + 1, 1), anulowano);
    e_.Przekroje.PrzekrojDlaGeneratora = false;
    if (ok) NowyPrzekrojDodany();
  };
  // A section file of the section base, picked by its picture in the last
  // profile folder, copied into the task.
  PrzZBazy.OnClick = [this](ui::Component*) {
    Sufler(e_, "Przekrój/Czytany");
    const std::string klucz = KluczModulu(e_.Naglowek().TypModelu);
    const std::string biezacy = platform::GetCurrentFolder();
    std::string folder;
    if (!CzytajTekstRejestru(klucz, "Baza profili", folder) || folder.empty()) folder = biezacy;
    ui::OpenPictureDialog d(this, "OpenPictureDialogPrz");
    d.Filter = "Szkice przekrojów|*.bmp";
    d.InitialDir = folder;
    const bool wybrany = d.Execute();
    static_cast<void>(platform::SetCurrentFolder(biezacy));  // the folder restored; one gone meanwhile leaves the current one
    if (!wybrany || d.FileName.size() < 3) return;
    static_cast<void>(ZapiszTekstRejestru(klucz, "Baza profili", std::filesystem::path(d.FileName).parent_path().string()));  // a setting: a failed write keeps the stored one
    if (PrzekrojZBazy(e_, d.FileName.substr(0, d.FileName.size() - 3) + "PRM")) NowyPrzekrojDodany();
  };
  ButtonOK.OnClick = [this](ui::Component*) {
    // Without a material or a section the second member cannot be given.
    if (ComboBoxMat.ItemIndex() < 0 || ComboBoxPrz.ItemIndex() < 0) {
      KomunikatEdytora(e_, KomunikatUwaga, "Zadaj materiał i przekroje", "", "OK");
      return;
    }
    e_.Edycja.DrugiMaterial = ComboBoxMat.ItemIndex() + 1;
    e_.Edycja.DrugiPrzekroj = ComboBoxPrz.ItemIndex() + 1;
    SetModalResult(ui::mrOk);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
}

void TFormPodwojnyPret::NowyMaterialDodany() {
  const std::vector<std::string> l = Lista<TMaterial>(e_.Pliki().MAT);
  Wypelnij(ComboBoxMat, l, static_cast<std::int32_t>(l.size()));
}

void TFormPodwojnyPret::NowyPrzekrojDodany() {
  const std::vector<std::string> l = Lista<TPrzekroj>(e_.Pliki().PRZ);
  Wypelnij(ComboBoxPrz, l, static_cast<std::int32_t>(l.size()));
}

namespace {

// A label line cut to the 40 characters a read-out line holds.
std::string LiniaPodwojnego(const std::string& t) { return PierwszeZnaki(t, 40); }

// The thickness of group g (.GRU), written with four digits and "m". A
// ribbed plate keeps it in the weight thickness, as the beam descriptions
// read it; a missing group has none.
std::string GruboscPodwojnego(const Edytor& e, std::int32_t g) {
  TGrubosc r{};
  if (g < 1 || e.zadanie.Pliki.GRU.Czytaj(g - 1, r) != StanPliku::Ok) return "";
  return FormatujWartosc(e.Liczby, 0, 4, 4, e.Naglowek().RodzajPlyty == 1 ? r.C : r.h) + "m";
}

}  // namespace

std::vector<std::string> LiniePodwojnegoPreta(const Edytor& e, std::int32_t n) {
  if (n < 1 || static_cast<std::size_t>(n) > e.ElementyPretowe.size()) return {};
  const TPret& p = e.ElementyPretowe[n - 1];
  auto linia = [&e](std::int32_t m, std::int32_t prz) {
    return LiniaPodwojnego(NazwaMaterialuZadania(e, m) + "/prz=" + NazwaPrzekrojuZadania(e, prz));
  };
  std::vector<std::string> l{linia(p.Material, p.Przekroj)};
  if (p.Material2 != 0 && p.Przekroj2 != 0) l.push_back(linia(p.Material2, p.Przekroj2));
  return l;
}

std::vector<std::string> LiniePodwojnegoPlaskiego(const Edytor& e, std::int32_t n) {
  if (n < 1 || static_cast<std::size_t>(n) > e.ElementyPlaskie.size()) return {};
  const TElementPlaski& p = e.ElementyPlaskie[n - 1];
  auto linia = [&e](std::int32_t m, std::int32_t g) {
    return NazwaMaterialuZadania(e, m) + "/gr=" + GruboscPodwojnego(e, g);
  };
  std::vector<std::string> l{linia(p.Material, p.Grubosc)};
  if (p.Material2 != 0 && p.Grubosc2 != 0) l.push_back(linia(p.Material2, p.Grubosc2));
  return l;
}

void RysujOdczytyPodwojnych(Edytor& e, ui::Canvas& c) {
  const StanWidoku& w = e.Widok;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    std::vector<std::string> linie;
    ui::TPoint p{};
    if (o.Rodzaj == kOdczytPodwojnychPretow && PretWidoczny(e, o.Numer) &&
        static_cast<std::size_t>(o.Numer) <= w.PunktySrodkowPretow.size()) {
      linie = LiniePodwojnegoPreta(e, o.Numer);
      p = w.PunktySrodkowPretow[o.Numer - 1];
    } else if (o.Rodzaj == kOdczytPodwojnychPlaskich && ElementPlaskiWidoczny(e, o.Numer) &&
               static_cast<std::size_t>(o.Numer) <= w.PunktySrodkowPlaskich.size()) {
      linie = LiniePodwojnegoPlaskiego(e, o.Numer);
      p = w.PunktySrodkowPlaskich[o.Numer - 1];
    }
    if (linie.empty()) continue;
    c.Font.Size = 8;
    c.Font.Style = 0;
    c.Font.Color = e.Rysunek.KolorGranatowy;
    c.Pen.Color = e.Rysunek.KolorGranatowy;
    c.Pen.Width = 1;
    RysujEtykieteOdczytu(e, c, p, linie, o);
  }
}

// ------------------------------------------------------------ the menus

PodwojneOkna::PodwojneOkna(TFormDane& okno, EdycjaOkna& edycja, Edytor& e)
    : PodwojnePre(&edycja.PopupMenuPrety, "PodwojnePre", "Podwójne"),
      PokazPodwojnePre(&PodwojnePre, "PokazPodwojnePre", "Pokaż miejsca"),
      ZadajPodwojnePre(&PodwojnePre, "ZadajPodwojnePre", "Zadaj miejsca.."),
      OdczytPodwojnePre(&PodwojnePre, "OdczytPodwojnePre", "Odczyt danych"),
      PokazOdczytyPodwojnePre(&PodwojnePre, "PokazOdczytyPodwojnePre", "Pokaż odczyty"),
      UsunPodwojnePre(&PodwojnePre, "UsunPodwojnePre", "Usuń wybrane"),
      UsunPodwojneAll(&PodwojnePre, "UsunPodwojneAll", "Usuń wszystkie"),
      PodwojnePow(&edycja.PopupMenuPlyty, "PodwojnePow", "Podwójne"),
      PokazPodwojnePow(&PodwojnePow, "PokazPodwojnePow", "Pokaż miejsca"),
      ZadajPodwojnePow(&PodwojnePow, "ZadajPodwojnePow", "Zadaj miejsca.."),
      OdczytPodwojnePow(&PodwojnePow, "OdczytPodwojnePow", "Odczyt danych"),
      PokazOdczytyPodPow(&PodwojnePow, "PokazOdczytyPodPow", "Pokaż odczyty"),
      UsunPodwojnePow(&PodwojnePow, "UsunPodwojnePow", "Usuń wybrane"),
      UsunPodwPlytyAll(&PodwojnePow, "UsunPodwPlytyAll", "Usuń wszystkie"),
      okno_(okno),
      edycja_(edycja),
      e_(e) {
  PokazPodwojnePre.OnClick = [this](ui::Component*) { PokazMiejsca(false, !e_.Rysunek.PokazPodwojnePre); };
  PokazPodwojnePow.OnClick = [this](ui::Component*) { PokazMiejsca(true, !e_.Rysunek.PokazPodwojnePow); };
  ZadajPodwojnePre.OnClick = [this](ui::Component*) { ZadajPodwojnePrety(); };
  UsunPodwojnePre.OnClick = [this](ui::Component*) { UsunPodwojnePrety(); };
  OdczytPodwojnePre.OnClick = [this](ui::Component*) { OdczytPodwojnychPretow(); };
  UsunPodwojneAll.OnClick = [this](ui::Component*) { UsunWszystkiePodwojnePrety(); };
  ZadajPodwojnePow.OnClick = [this](ui::Component*) { ZadajPodwojnePlaskie(); };
  OdczytPodwojnePow.OnClick = [this](ui::Component*) { OdczytPodwojnychPlaskich(); };
  UsunPodwojnePow.OnClick = [this](ui::Component*) { UsunPodwojnePlaskie(); };
  UsunPodwPlytyAll.OnClick = [this](ui::Component*) { UsunWszystkiePodwojnePlaskie(); };
  // "Pokaż odczyty" of either submenu: one switch of both kinds' labels.
  const auto odczyty = [this](ui::Component*) {
    StanRysunku& r = e_.Rysunek;
    r.PokazOdczytyPodwojnych = !r.PokazOdczytyPodwojnych;
    PokazOdczytyPodwojnePre.SetChecked(r.PokazOdczytyPodwojnych);
    PokazOdczytyPodPow.SetChecked(r.PokazOdczytyPodwojnych);
    okno_.Przerysuj();
  };
  PokazOdczytyPodwojnePre.OnClick = odczyty;
  PokazOdczytyPodPow.OnClick = odczyty;
}

void PodwojneOkna::PokazMiejsca(bool plaskie, bool pokaz) {
  StanRysunku& r = e_.Rysunek;
  (plaskie ? r.PokazPodwojnePow : r.PokazPodwojnePre) = pokaz;
  (plaskie ? PokazPodwojnePow : PokazPodwojnePre).SetChecked(pokaz);
  // "Podwójne" of the icons menu shows the last of the two switched.
  okno_.IkonyPodwoj.SetChecked(pokaz);
  okno_.Przerysuj();
}

void PodwojneOkna::TylkoPrety(bool (*test)(const Edytor&, std::size_t)) {
  e_.DoWyboruPrety.assign(e_.ElementyPretowe.size(), 0);
  for (std::size_t b = 0; b < e_.ElementyPretowe.size(); ++b) e_.DoWyboruPrety[b] = test(e_, b) ? 1 : 0;
}

void PodwojneOkna::TylkoPodwojnePlaskie() {
  e_.DoWyboruPlaskie.assign(e_.ElementyPlaskie.size(), 0);
  for (std::size_t k = 0; k < e_.ElementyPlaskie.size(); ++k)
    e_.DoWyboruPlaskie[k] = e_.ElementyPlaskie[k].Wezly[0] > 0 && e_.ElementyPlaskie[k].Material2 != 0 ? 1 : 0;
}

void PodwojneOkna::UsunOdczyty() {
  e_.Opisy.OdczytyRysunku.clear();
  e_.Opisy.BiezacyOdczyt = -1;
}

void PodwojneOkna::ZadajPodwojnePrety() {
  TFormPodwojnyPret d(e_);
  if (!edycja_.PokazDialog(d)) return;
  PokazMiejsca(false, true);
  edycja_.RozpocznijWyborPretow("Zadawanie podwójnego pręta", [this] {
    if (e_.ZbiorWyboru.empty()) return;
    // A bar picked again takes the same member.
    if (UstawPodwojnePrety(e_, e_.ZbiorWyboru, e_.Edycja.DrugiMaterial, e_.Edycja.DrugiPrzekroj)) ZapamietajKrok(e_);
    e_.ZbiorWyboru.clear();
    okno_.Przerysuj();
  });
}

void PodwojneOkna::UsunPodwojnePrety() {
  PokazMiejsca(false, true);
  edycja_.RozpocznijWyborPretow("Usuwanie podwójnych prętów", [this] {
    if (e_.ZbiorWyboru.empty()) return;
    if (UsunDanePodwojnychPretow(e_, e_.ZbiorWyboru, false)) ZapamietajKrok(e_);
    e_.ZbiorWyboru.clear();
    okno_.Przerysuj();
  });
  // Only double bars may be picked.
  TylkoPrety([](const Edytor& e, std::size_t b) {
    const TPret& p = e.ElementyPretowe[b];
    return p.Wezel1 > 0 && (p.Material2 != 0 || p.Przekroj2 != 0);
  });
}

void PodwojneOkna::OdczytPodwojnychPretow() {
  StanRysunku& r = e_.Rysunek;
  r.PokazOdczytyPodwojnych = true;
  PokazOdczytyPodwojnePre.SetChecked(true);
  PokazOdczytyPodPow.SetChecked(true);
  PokazMiejsca(false, true);
  edycja_.RozpocznijOdczyt("Odczyt podwójnych prętów", [this] {
    DodajOdczytyWybranych(e_, kOdczytPodwojnychPretow);
    e_.ZbiorWyboru.clear();
    okno_.Przerysuj();
  });
  // The read-out offers the bars with a second material.
  TylkoPrety([](const Edytor& e, std::size_t b) {
    const TPret& p = e.ElementyPretowe[b];
    return p.Wezel1 > 0 && p.Material2 != 0;
  });
}

void PodwojneOkna::UsunWszystkiePodwojnePrety() {
  if (!KomunikatEdytora(e_, KomunikatPytanie, "Usunąć opis prętów podwójnych?", "", "Tak", "Nie")) return;
  UsunDanePodwojnychPretow(e_, {}, true);
  UsunOdczyty();
  okno_.Przerysuj();
}

void PodwojneOkna::ZadajPodwojnePlaskie() {
  {
    TFormPodwojny d(e_);
    if (!edycja_.PokazDialog(d)) return;
  }
  // The prompt names the chosen thickness and material.
  std::vector<TGrubosc> g;
  std::vector<TMaterial> m;
  const StanEdycji& s = e_.Edycja;
  double h = 0;
  std::string nazwa;
  if (s.GruboscDrugiego >= 1 && CzytajPlik<&PlikiZadania::GRU>(e_.Pliki(), g) && s.GruboscDrugiego <= static_cast<std::int32_t>(g.size()))
    h = g[s.GruboscDrugiego - 1].h;
  if (s.MaterialDrugiego >= 1 && e_.Pliki().MAT.Istnieje() && CzytajPlik<&PlikiZadania::MAT>(e_.Pliki(), m) &&
      s.MaterialDrugiego <= static_cast<std::int32_t>(m.size()))
    nazwa = m[s.MaterialDrugiego - 1].Nazwa.Tekst();
  const std::string gr = FormatujPole(e_.Liczby, 0, 4, 4, h);
  edycja_.RozpocznijWyborPlaskich("Zadawanie podwójnego elementu (gr=" + gr + "m/mat=" + nazwa + ")", [this] {
    const std::vector<std::int32_t> plaskie = EdycjaOkna::WybranePlaskie(e_);
    if (plaskie.empty()) return;
    // An element picked again takes the same second element.
    if (UstawPodwojnePlaskie(e_, plaskie, e_.Edycja.MaterialDrugiego, e_.Edycja.GruboscDrugiego)) ZapamietajKrok(e_);
    e_.ZbiorWyboru.clear();
    okno_.Przerysuj();
  });
  PokazMiejsca(true, true);
}

void PodwojneOkna::OdczytPodwojnychPlaskich() {
  StanRysunku& r = e_.Rysunek;
  r.PokazOdczytyPodwojnych = true;
  PokazOdczytyPodwojnePre.SetChecked(true);
  PokazOdczytyPodPow.SetChecked(true);
  edycja_.RozpocznijOdczyt("Odczyt podwójnych elementów", [this] {
    for (std::int32_t n : EdycjaOkna::WybranePlaskie(e_)) {
      if (e_.ElementyPlaskie[n - 1].Material2 == 0) continue;
      TOdczytRysunku o{};
      o.Rodzaj = kOdczytPodwojnychPlaskich;
      o.Numer = n;
      e_.Opisy.OdczytyRysunku.push_back(o);
    }
    e_.ZbiorWyboru.clear();
    okno_.Przerysuj();
  });
  TylkoPodwojnePlaskie();
  PokazMiejsca(true, true);
}

void PodwojneOkna::UsunPodwojnePlaskie() {
  edycja_.RozpocznijWyborPretow("Usuwanie podwójnych elementów", [this] {
    const std::vector<std::int32_t> plaskie = EdycjaOkna::WybranePlaskie(e_);
    if (plaskie.empty()) return;
    if (UsunDanePodwojnychPlaskich(e_, plaskie, false)) ZapamietajKrok(e_);
    e_.ZbiorWyboru.clear();
    okno_.Przerysuj();
  });
  TylkoPodwojnePlaskie();
  PokazMiejsca(true, true);
}

void PodwojneOkna::UsunWszystkiePodwojnePlaskie() {
  if (!KomunikatEdytora(e_, KomunikatPytanie, "Usunąć opis podwójnych powłok?", "", "Tak", "Nie")) return;
  UsunDanePodwojnychPlaskich(e_, {}, true);
  UsunOdczyty();
  okno_.Przerysuj();
}

namespace {

const ui::FormRegistration kRejestracjaPodwojnegoPreta{"Tobrin6", "TFormPodwojnyPret", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormPodwojnyPret>(e); });
}};

}  // namespace

}  // namespace qd6::edytor
