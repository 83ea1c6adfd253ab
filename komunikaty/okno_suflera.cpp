// The prompter window of "Porady i opisy".
#include "komunikaty/okno_suflera.h"

#include <fstream>
#include <memory>
#include <utility>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "komunikaty/litery.h"
#include "common/rejestr.h"
#include "platform/kodowanie.h"
#include "ui/klawisze.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6 {

TFormSufler::TFormSufler(StanSuflera& s, std::function<void(int, const std::string&)> pokaz,
                         std::function<void(ui::KeyChar&)> klawisze)
    : Form("TFormSufler"), pokaz_(std::move(pokaz)), klawisze_(std::move(klawisze)), s_(s) {
  SetCaption("Sufler");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  TabSheetOpcje.SetCaption("Opisy opcji");
  TabSheetPorady.SetCaption("Porady");
  EditSzukaj.SetHint("Szukany fragment nazwy opcji");
  SpeedButtonSzukaj.SetCaption("Szukaj");
  SpeedButtonPokazOpcje.SetCaption("Pokaż");
  SpeedButtonPokazOpcje.SetHint("Opis wybranej opcji");
  SpeedButtonPokazPorade.SetCaption("Pokaż");
  SpeedButtonPokazPorade.SetHint("Wybrana porada");
  ButtonZamknij.SetCaption("Zamknij");
  // The option page: the search field and its button over the list; the
  // tip page: the list alone, as high as the option page's search row and
  // list together; "Pokaż" under each list, "Zamknij" centred under the
  // pages.
  ui::Describe(*this, {ui::Tabs(PageControl1,
                                {{&TabSheetOpcje, ui::Column{ui::Row{ui::Chars(EditSzukaj, 34).Fill(), &SpeedButtonSzukaj},
                                                             ui::Item(&ListBoxOpcje).Chars(48).Lines(16).Fill().Grow(),
                                                             ui::Row{&SpeedButtonPokazOpcje}}},
                                 {&TabSheetPorady, ui::Column{ui::Item(&ListBoxPorady).Chars(48).Lines(18).Fill().Grow(),
                                                              ui::Row{&SpeedButtonPokazPorade}}}}),
                       ui::Row{ui::Stretch(), &ButtonZamknij, ui::Stretch()}});
  ButtonZamknij.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  ButtonZamknij.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (klawisze_) klawisze_(k);
  };

  SpeedButtonSzukaj.OnClick = [this](ui::Component*) { Szukaj(); };
  EditSzukaj.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != 13) return;
    k = 0;
    Szukaj();
  };
  SpeedButtonPokazOpcje.OnClick = [this](ui::Component*) { PokazOpcje(); };
  ListBoxOpcje.OnDblClick = [this](ui::Component*) { PokazOpcje(); };
  ListBoxOpcje.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != 13) return;
    k = 0;
    PokazOpcje();
  };
  SpeedButtonPokazPorade.OnClick = [this](ui::Component*) { PokazPorade(); };
  ListBoxPorady.OnDblClick = [this](ui::Component*) { PokazPorade(); };
  ListBoxPorady.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != 13) return;
    k = 0;
    PokazPorade();
  };
  TabSheetOpcje.OnShow = [this](ui::Component*) {
    if (Visible()) EditSzukaj.SetFocus();
  };

  // The keywords of the hint file: "$" tips up to the line "$$", "#"
  // options, in file order; "##" is no option but keeps its place among the
  // prompter's switches.
  std::ifstream plik(PlikOpisow(s_), std::ios::binary);
  std::string w;
  std::size_t krzyzyki = 0;
  bool koniecPorad = false;
  while (std::getline(plik, w)) {
    if (!w.empty() && w.back() == '\r') w.pop_back();
    if (w.empty() || (w[0] != '$' && w[0] != '#')) continue;
    const std::string haslo = platform::Cp1250NaUtf8(w.substr(1));
    if (w == "$$") {
      koniecPorad = true;
    } else if (koniecPorad && w[0] == '$') {
      continue;
    } else if (w[0] == '#') {
      if (!haslo.empty() && w != "##") {
        ListBoxOpcje.Items().Add(haslo);
        numerOpcji_.push_back(krzyzyki);
      }
      ++krzyzyki;
    } else if (!haslo.empty()) {
      ListBoxPorady.Items().Add(haslo);
    }
  }
  if (ListBoxOpcje.Items().Count() > 0) ListBoxOpcje.SetItemIndex(0);
  if (ListBoxPorady.Items().Count() > 0) ListBoxPorady.SetItemIndex(0);
  PageControl1.SetActivePage(&TabSheetOpcje);
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

void TFormSufler::FormActivate() {
  if (aktywowane_) return;
  aktywowane_ = true;
  bool hotKey = false;
  CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", hotKey);
  if (hotKey) ButtonZamknij.SetFocus();
  else EditSzukaj.SetFocus();
  if (pokaz_) pokaz_(1, "Pokaż/Suflera");
}

void TFormSufler::Szukaj() {
  const std::u32string szukany = WielkieLitery(EditSzukaj.Text());
  const int n = ListBoxOpcje.Items().Count();
  if (!szukany.empty() && n > 0) {
    // From the item after the chosen one; after the last, from the second.
    int i = ListBoxOpcje.ItemIndex() + 1;
    if (i >= n) i = n > 1 ? 1 : 0;
    while (i < n - 1 && WielkieLitery(ListBoxOpcje.Items()[i]).find(szukany) == std::u32string::npos) ++i;
    ListBoxOpcje.SetItemIndex(i);
    ListBoxOpcje.SetFocus();
  }
  ButtonZamknij.SetFocus();
}

void TFormSufler::PokazOpcje() {
  const int i = ListBoxOpcje.ItemIndex();
  if (i < 0) return;
  // Shown here, the option comes back to the automatic prompter: its switch
  // is set before and again after its window (which clears it).
  auto przywroc = [this, i] {
    std::vector<std::uint8_t>& f = s_.FlagiPorad;
    const std::size_t k = numerOpcji_[static_cast<std::size_t>(i)];
    if (k < f.size()) f[k] = 1;
  };
  przywroc();
  if (pokaz_) pokaz_(2, ListBoxOpcje.Items()[i]);
  przywroc();
  ButtonZamknij.SetFocus();
}

void TFormSufler::PokazPorade() {
  const int i = ListBoxPorady.ItemIndex();
  if (i < 0) return;
  if (pokaz_) pokaz_(0, ListBoxPorady.Items()[i]);
  ButtonZamknij.SetFocus();
}

namespace {

const ui::FormRegistration kRejestracjaSuflera{"wspólne", "TFormSufler", [] {
  return ui::MakeSample<StanSuflera>([](StanSuflera& s) { return std::make_unique<TFormSufler>(s, nullptr, nullptr); });
}};

}  // namespace

}  // namespace qd6
