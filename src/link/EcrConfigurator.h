#pragma once

#include <QByteArray>

#include "link/ConnectionState.h"
#include "link/EcrExchange.h"
#include "link/LinkView.h"
#include "store/Status.h"

namespace tw::store {
struct WorkingTables;
}

namespace tw::link {

// Reads the register's configuration (command 928) and its bar-code settings (command 923)
// and applies them to the connection state, the working tables and the window.
class EcrConfigurator
{
public:
    EcrConfigurator(EcrExchange& exchange, ConnectionState& state, store::WorkingTables& tables, LinkView& view)
        : m_exchange(exchange), m_state(state), m_tables(tables), m_view(view)
    {
    }

    // The whole reading: configuration, then the bar-code settings. Stops silently where the
    // operator declines to go on.
    void readConfiguration();

    // Keeps a 928 reply as EcrConfig and applies it: tax-code pick list, field lengths and
    // the article constraint of the working tables (reopening those that were open).
    Status applyConfiguration(const QByteArray& reply);

    // Reads the parameter record and takes OptionBits and LongBarcodes from its options byte.
    bool readBarcodeSettings(const QString& routine, AckMode ack);

    // Takes OptionBits and LongBarcodes from a parameter record reply and shows barcodeWidth.
    void takeBarcodeSettings(const QByteArray& parameterReply);

private:
    EcrExchange& m_exchange;
    ConnectionState& m_state;
    store::WorkingTables& m_tables;
    LinkView& m_view;
};

// Whether the register works with 18-digit bar codes: bit 7 of the option bits, on the long-code
// versions only.
bool longBarcodesFor(const QString& version, std::uint8_t optionBits);

// Takes LongBarcodes from the option bits and shows the bar-code width in barcodeWidth.
void takeLongBarcodes(ConnectionState& state, LinkView& view);

// The field lengths and the article constraint that a configuration gives the working tables.
Status applyTableLimits(store::WorkingTables& tables, const EcrConfigRecord& config, bool longBarcodes);

// Captions and visibility of the four tax-group rows for a configuration.
void applyTaxGroupRows(LinkView& view, const EcrConfigRecord& config);

} // namespace tw::link
