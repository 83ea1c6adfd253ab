#pragma once
// Steps that the plate, wall and shell runs take alike: the bars of a set
// into a record, the envelope items that a set asks for, the removal of
// places that no element uses, and the bars given where the design needs
// none.
#include <cstdint>
#include <functional>
#include <vector>

#include "results/design/zelbet_plyt/zelbet_plyt_rekordy.h"

namespace qd6::wyniki {

struct Wyniki;

// The first n diameters and covers of the set into the record.
void UstawPretyZestawu(TZbrojeniePlyty& R, const TZbrojenieObszaru& z, int n);

// The variant or envelope of the set made the load basis of the results:
// BiezacyWariant, the variant and envelope items of the results window and
// KodWyboruObwiedni. Under PN-B an envelope kind of the EN code becomes
// "Przez sumowanie" ("Automat wg EN" also in the stored set).
void UstawObwiedniePoZestawie(Wyniki& w, TZbrojenieObszaru& z, bool zapisz);

// Places that no element record names leave .ZBO; the later places, the
// element records, NrMiejsca and BiezaceMiejsca are renumbered. Nothing
// happens when no place is used.
void UsunNieuzywaneMiejsca(Wyniki& w);

// For every place whose set asks for bars where the design needs none:
// each layer of its elements without a required area gets the least
// positive area of that layer over the place (of all layers when the layer
// has none anywhere). `miejsca` holds the place of each element, `pola`
// gives the four areas of element i (0-based).
void DodajWkladkiMiejsc(Wyniki& w, const std::vector<std::uint8_t>& miejsca,
                        const std::function<float*(std::size_t)>& pola);

// Fcm and Ecm of each material and thickness group of the load-history
// table from the set of the first element made of them that has a place;
// `miejsca` holds the place of each element.
void WypelnijBetonyHistorii(Wyniki& w, const std::vector<std::uint8_t>& miejsca);

// The in-plane stresses of .SIP into NaprezeniaWOsiPlyty. A shorter file
// whose records name distinct elements 1..N is taken by element number and
// left unchanged (unnamed elements get σx = σy = -fctm); a damaged file or
// one of another length is replaced by σx = σy = -fctm for every element
// (with the message "Zły plik z naprężeniami w osi płyty").
void CzytajNaprezeniaWOsi(Wyniki& w);

}  // namespace qd6::wyniki
