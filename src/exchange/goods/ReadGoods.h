#pragma once

namespace tw::exchange {

class EcrSession;
class ArticleRangeChooser;

// The goods read of the operations panel: link check, the overwrite question, the article
// range (asked from `chooser`), the read and its status line.
void readGoods(EcrSession& session, ArticleRangeChooser& chooser);

// Reads articles first..last into the goods table in blocks of 16. True when the range was
// read (also when cancelled between blocks); false when the operator gave up in askToGoOn, or when
// the table refused values of some articles: those are left out and listed in goodsPanel.
bool readGoodsRange(EcrSession& session, int first, int last);

// Shows the article bounds in firstArticleText and lastArticleText; moves the goods table to its first record.
void showGoodsBounds(EcrSession& session);

} // namespace tw::exchange
