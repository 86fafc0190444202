-- Global variables of two at signs are functions here
DECLARE @msg NVARCHAR(100), @n INT
SELECT @n = @@ROWCOUNT, @msg = @@ERROR
IF @@TRANCOUNT > 0 ROLLBACK TRAN
SELECT @@unknown_global, @@version, DATALENGTH(@msg), GETDATE()
EXEC sp_who @loginame = 'sa'
PRINT N'done'
