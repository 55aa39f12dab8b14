#pragma once

namespace quillmere {

class BibliographyDocument;
class StagingArray;

// Copies the document into elements 0..1763: current position, count, the ten used-slot
// counters, kind codes and slot numbers of positions 0..200, then every slot of every field
// block, texts as texts and check boxes as integers. Elements 1764..2000 are left alone.
void fillStagingArray(const BibliographyDocument& document, StagingArray& staging);

}  // namespace quillmere
