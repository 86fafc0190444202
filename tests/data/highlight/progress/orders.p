/*------------------------------------------------------------------------
  File: orders.p
  Purpose: list the open orders of a customer.
------------------------------------------------------------------------*/
&scoped-define MaxRows 20
&global-define Title "Open orders"

{include/globals.i}
{include/audit.i &Table=order &Key="order-num"}

DEFINE VARIABLE iCount   AS INTEGER   NO-UNDO INITIAL 0.
define variable cName    as character no-undo format "x(30)".
DEFINE VARIABLE dTotal   AS DECIMAL   NO-UNDO.
DEFINE BUTTON btnOk LABEL "OK" AUTO-GO.
DEFINE TEMP-TABLE ttOrder NO-UNDO
    FIELD order-num  AS INTEGER
    FIELD order-date AS DATE
    INDEX idx-num IS PRIMARY UNIQUE order-num.

FORM cName dTotal WITH FRAME fMain SIDE-LABELS TITLE {&Title}.

FUNCTION TotalOf RETURNS DECIMAL (INPUT piCust AS INTEGER):
    DEFINE VARIABLE dSum AS DECIMAL NO-UNDO.
    FOR EACH order NO-LOCK WHERE order.cust-num = piCust:
        dSum = dSum + order.amount * 1.5.
    END.
    RETURN dSum.
END FUNCTION.

ON CHOOSE OF btnOk IN FRAME fMain DO:
    APPLY "WINDOW-CLOSE" TO CURRENT-WINDOW.
END.

ON 'LEFT-MOUSE-DBLCLICK':U OF cName DO: /* open the customer */
    RUN customer.w (INPUT cName:SCREEN-VALUE).
END.

REPEAT iCount = 1 TO {&MaxRows}:
    FIND NEXT customer NO-LOCK NO-ERROR.
    IF NOT AVAILABLE customer THEN LEAVE.
    cName = customer.name + '~n'.
    dTotal = TotalOf(customer.cust-num).
    DISPLAY cName dTotal WITH FRAME fMain.
END.
MESSAGE "Done: " iCount "rows" VIEW-AS ALERT-BOX INFORMATION.
